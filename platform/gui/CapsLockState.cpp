#include "CapsLockState.h"

#include <QGuiApplication>
#include <QString>

#include <dlfcn.h>

// Only the types and masks of XKB are used; the functions are looked up in
// libX11 at run time. Included last: X11 defines macros that Qt's headers use
// as names.
#include <X11/XKBlib.h>

namespace
{
CapsLockState::Source &testSource()
{
    static CapsLockState::Source source;
    return source;
}

// A display connection of our own, opened on first use and kept for the
// process's life.
class X11Keyboard
{
public:
    X11Keyboard()
    {
        void *library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return;
        using OpenDisplay = Display *(*)(const char *);
        const auto openDisplay = reinterpret_cast<OpenDisplay>(dlsym(library, "XOpenDisplay"));
        m_getState = reinterpret_cast<GetState>(dlsym(library, "XkbGetState"));
        if (openDisplay && m_getState)
            m_display = openDisplay(nullptr);
    }

    CapsLockState::Reading read() const
    {
        if (!m_display)
            return CapsLockState::Unknown;
        XkbStateRec state{};
        if (m_getState(m_display, XkbUseCoreKbd, &state) != Success)
            return CapsLockState::Unknown;
        // Num lock and the like are lock states, not keys held down.
        const bool held = (state.mods & (ShiftMask | ControlMask | Mod1Mask | Mod4Mask)) != 0;
        const bool capsLock = (state.locked_mods & LockMask) != 0;
        if (held)
            return CapsLockState::OtherModifiers;
        return capsLock ? CapsLockState::CapsLockAlone : CapsLockState::NoModifier;
    }

private:
    using GetState = int (*)(Display *, unsigned int, XkbStatePtr);
    GetState m_getState = nullptr;
    Display *m_display = nullptr;
};
} // namespace

CapsLockState::Reading CapsLockState::read()
{
    if (testSource())
        return testSource()();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return Unknown;
    static const X11Keyboard keyboard;
    return keyboard.read();
}

void CapsLockState::update(bool &capsLock)
{
    switch (read()) {
    case CapsLockAlone:
        capsLock = true;
        break;
    case NoModifier:
        capsLock = false;
        break;
    case OtherModifiers:
    case Unknown:
        break;
    }
}

void CapsLockState::setSource(Source source)
{
    testSource() = std::move(source);
}
