#pragma once

// What the process holds on the display lets go as the process ends. A
// process whose thread waits in the kernel on a share that stopped answering
// stays behind after its end with its display connections open: the X server
// would still count it as the owner of the clipboard and the primary
// selection (every lock takes them), and every paste on the desktop, and the
// next start's first look at the clipboard, would wait on a process that
// never answers.
class DisplayRelease
{
public:
    // Adds release() to the steps of the process's end (AppExit), once.
    static void install();
    // Gives up the clipboard and the selection where this process owns them,
    // then shuts the toolkit's own connection to the X server, which lets go
    // of everything else it held there (its windows, grabs). Nothing else is
    // touched: no other socket, and no descriptor is looked at. On the
    // application's thread; elsewhere, or without a display, it does nothing.
    // The application is unusable afterwards: only the process's end may
    // follow.
    static void release();
};
