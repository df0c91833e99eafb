#pragma once

#include <QtGlobal>

#include <functional>

// Uniform choices for everything a user's secrets may depend on (the keypad's
// layout, generated passwords). Draws come from the operating system's
// generator; a 32-bit draw that falls into the top remainder is drawn again,
// so that each of n results has exactly the same chance. Tests put a seeded or
// scripted source in its place.
class RandomDraw
{
public:
    // One 32-bit draw.
    using Source = std::function<quint32()>;

    // A number from 0 to n - 1; 0 when n is 0.
    static quint32 bounded(quint32 n);
    // A number from low to high, both included; low when high < low.
    static int bounded(int low, int high);

    // Replaces the system's source; an empty one restores it.
    static void setSource(Source source);
};
