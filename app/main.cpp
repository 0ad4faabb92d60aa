/*
 * Opens Form1 and returns its outcome as the exit status.
 */
#include "app/form1.h"
#include "forms/application.h"

int main()
{
    return forms::Application("blitvane").run<app::Form1>();
}
