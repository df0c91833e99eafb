#pragma once

#include <functional>

// Where the caps-lock warning of the login page comes from: the keyboard's
// modifier state, read through XKB when the application runs on X11 (libX11
// is opened at run time, so the program starts without it), unknown on every
// other platform. Tests put a reading of their own in place.
class CapsLockState
{
public:
    enum Reading {
        Unknown,
        NoModifier,
        // Caps lock on and no other modifier down.
        CapsLockAlone,
        // Any other combination.
        OtherModifiers
    };
    using Source = std::function<Reading()>;

    static Reading read();
    // Keeps `capsLock` as the key-modifier events always did: true with caps
    // lock alone, false with no modifier, unchanged otherwise.
    static void update(bool &capsLock);
    // Replaces the platform's reading; an empty source restores it.
    static void setSource(Source source);
};
