#pragma once

class QAbstractItemView;
class QDragEnterEvent;

// What the explorer's tree and list views share; no instances.
class ZORView
{
public:
    ZORView() = delete;

    // Accepts drags of vault items of this program and of local files; ignores the rest.
    static void dragEnter(QDragEnterEvent *event);
    // Draws the empty-pane hint and the watermark over the viewport of a vault
    // contents view; any other view gets nothing.
    static void paint(QAbstractItemView *view);
};
