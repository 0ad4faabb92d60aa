#pragma once

#include "forms/form.h"

namespace app {

/// The program's one window.
class Form1 : public forms::Form {
public:
    Form1();

private:
    void Command1_Click(); // "Transparent"
    void Command2_Click(); // "Alphablend"
    void Command3_Click(); // "Bitblt"
    void Command4_Click(); // "ScrollH", upper
    void Command5_Click(); // "ScrollV", upper
    void Command6_Click(); // "ScrollV", lower
    void Command7_Click(); // "ScrollH", lower
    void Command8_Click(); // "Sprite"
    void Check1_Click();   // "Animation"
    void Timer1_Timer();

    forms::PictureBox Picture1{*this, "Picture1"}; // The cloud layer.
    forms::PictureBox Picture2{*this, "Picture2"}; // The stage.
    forms::PictureBox Picture3{*this, "Picture3"}; // The stage's backdrop, hidden.
    forms::PictureBox Picture4{*this, "Picture4"}; // The sprite, hidden.
    forms::PictureBox Picture5{*this, "Picture5"}; // The blend source, hidden.
    forms::CheckBox Check1{*this, "Check1"};
    forms::Timer Timer1{*this, "Timer1"};

    blit::Bitmap scratch_{Picture1.hDC().size()}; // Made once, so that no scroll allocates.
    double angle_ = 0;                            // The sprite's, in radians. Never reset.
};

} // namespace app
