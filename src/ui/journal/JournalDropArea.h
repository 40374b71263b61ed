#pragma once

// The Journal window's list area: it holds the list's pages (the empty states, the grid, the
// table), takes drops of image files anywhere over them, also over the empty space around the
// cards, and lays the drop highlight and the toasts over them. While a drag that carries files
// hovers it shows DropOverlay, fading in and out; a drag of the Journal's own cards or of anything
// but files is refused. A drop hands its URLs on after the drop has returned, so the file manager
// is not kept waiting.

#include <QList>
#include <QUrl>
#include <QWidget>

class DropOverlay;
class QMimeData;
class QStackedWidget;
class ToastOverlay;

class JournalDropArea : public QWidget
{
    Q_OBJECT

public:
    static constexpr int dropFadeMilliseconds = 150;

    explicit JournalDropArea(QWidget* parent = nullptr);

    QStackedWidget& pages() const { return *m_pages; }
    ToastOverlay& toasts() const { return *m_toasts; }

    // Whether a drag with this content may be dropped: files, and none of our own cards.
    static bool acceptsDrop(const QMimeData* mime);
    bool isDropTargeted() const { return m_isDropTargeted; }

Q_SIGNALS:
    void urlsDropped(const QList<QUrl>& urls);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setDropTargeted(bool targeted);

    QStackedWidget* m_pages;
    DropOverlay* m_dropOverlay;
    ToastOverlay* m_toasts;
    bool m_isDropTargeted = false;
};
