#pragma once

#include <QLabel>
#include <QString>

class QFontMetrics;

// A label for texts that change while the program runs (a path being
// copied, a vault's name): it never asks for more room than it gets. A line
// that does not fit shows its long part (a path, a name) shortened in the
// middle, so the rest of the line and a path's file name stay readable; the
// whole text is then the label's tool tip. It fits again whenever it is
// resized. A plain setText() shows its text as it is, whole or cut.
class ElidingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidingLabel(QWidget *parent = nullptr);

    // The `partLength` characters from `partFrom` may be shortened; without
    // such a part, or when shortening it is not enough, a line is shortened
    // in its middle.
    void setElidedText(const QString &text, int partFrom = 0, int partLength = 0);
    // The text as given, before any shortening.
    QString fullText() const;

    // The room of the whole text; the label shrinks below it without complaint.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // `line` made to fit `width` pixels: its part (`partLength` characters
    // from `partFrom`) shortened first (a path by its folders, a name wider
    // than the room in its middle), then the whole line. Never splits a
    // character made of several code units.
    static QString fitLine(const QString &line, int partFrom, int partLength, const QFontMetrics &metrics, int width);
    // A path shortened by whole folders from its middle: the first folders
    // and those nearest the name stay as they are, the file's own name is
    // never cut. Wider than `width` when the name alone is; a name without
    // folders comes back whole.
    static QString elidePath(const QString &path, const QFontMetrics &metrics, int width);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refit();
    int textHeight(int measured) const;

    QString full;
    int partFrom = 0;
    int partLength = 0;
    // What refit() put on the label; any other text came from a plain setText().
    QString shown;
};
