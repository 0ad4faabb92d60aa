"""Smooth changes of colour."""


def mix(under, over, share):
    return tuple(round(u + (o - u) * share) for u, o in zip(under, over))


def ease(value, start, end):
    """0 up to start, 1 from end on, and a smooth slope between. Either may be the greater."""
    t = min(max((value - start) / (end - start), 0), 1)
    return t * t * (3 - 2 * t)


def gradient(value, *stops):
    """The colour at a value, among (value, colour) stops in rising order."""
    for (start, under), (end, over) in zip(stops, stops[1:]):
        if value <= end:
            return mix(under, over, max(value - start, 0) / (end - start))
    return stops[-1][1]
