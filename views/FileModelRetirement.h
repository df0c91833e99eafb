#pragma once

class QFileIconProvider;
class QFileSystemModel;

// A QFileSystemModel gathers file information on a thread of its own, and its
// destructor joins that thread. A stat on a share that stopped answering never
// returns, so deleting the model beside such a share would freeze the window
// (and an ending) until the share came back. A model taken out of service here
// is never joined while its thread may be stuck: it is deleted only once its
// thread has answered a listing asked after everything before it, or is left
// to the end of the process.
class FileModelRetirement
{
public:
    // Takes `model` from its parent and from whatever listens to it; call it
    // on the window's thread in place of deleting the model. Null is ignored.
    static void retire(QFileSystemModel *model);
    // Models retired and not yet deleted (for tests).
    static int waiting();
    // An icon provider that lives as long as the process: a retired model may
    // still ask its provider once its owner, who had the provider, is gone.
    static QFileIconProvider *iconProvider();
};
