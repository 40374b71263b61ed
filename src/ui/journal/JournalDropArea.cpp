#include "ui/journal/JournalDropArea.h"

#include "ui/journal/DropOverlay.h"
#include "ui/journal/JournalEntryDrag.h"
#include "ui/journal/ToastOverlay.h"
#include "ui/theme/ReducedMotion.h"

#include <QDragEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QMimeData>
#include <QPointer>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

JournalDropArea::JournalDropArea(QWidget* parent)
    : QWidget(parent), m_pages(new QStackedWidget(this)), m_dropOverlay(new DropOverlay(this)),
      m_toasts(new ToastOverlay(this))
{
    setAcceptDrops(true);
    // The list has the keys when the window opens (Space, Delete, the arrows), not the search field.
    setFocusPolicy(Qt::StrongFocus);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_pages);
    m_dropOverlay->setGraphicsEffect(new QGraphicsOpacityEffect(m_dropOverlay));
    m_dropOverlay->hide();
}

bool JournalDropArea::acceptsDrop(const QMimeData* mime)
{
    return JournalEntryDrag::acceptsDrop(mime);
}

void JournalDropArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_dropOverlay->setGeometry(rect());
    m_toasts->setGeometry(rect());
}

void JournalDropArea::dragEnterEvent(QDragEnterEvent* event)
{
    setDropTargeted(acceptsDrop(event->mimeData()));
    if (m_isDropTargeted)
        event->acceptProposedAction();
    else
        event->ignore();
}

void JournalDropArea::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptsDrop(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void JournalDropArea::dragLeaveEvent(QDragLeaveEvent*)
{
    setDropTargeted(false);
}

void JournalDropArea::dropEvent(QDropEvent* event)
{
    setDropTargeted(false);
    if (!acceptsDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    const QList<QUrl> urls = event->mimeData()->urls();
    // Handed on after the drop has returned, so the file manager is not kept waiting.
    QTimer::singleShot(0, this, [this, urls] { Q_EMIT urlsDropped(urls); });
}

void JournalDropArea::setDropTargeted(bool targeted)
{
    if (targeted == m_isDropTargeted)
        return;
    m_isDropTargeted = targeted;
    auto* effect = static_cast<QGraphicsOpacityEffect*>(m_dropOverlay->graphicsEffect());
    auto* fade = new QPropertyAnimation(effect, "opacity", m_dropOverlay);
    fade->setDuration(dropFadeMilliseconds);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    fade->setStartValue(effect->opacity());
    fade->setEndValue(targeted ? 1.0 : 0.0);
    if (targeted) {
        m_dropOverlay->setGeometry(rect());
        m_dropOverlay->show();
        m_dropOverlay->raise();
        m_toasts->raise();
    } else {
        const QPointer<DropOverlay> overlay(m_dropOverlay);
        connect(fade, &QAbstractAnimation::finished, m_dropOverlay, [this, overlay] {
            if (overlay && !m_isDropTargeted)
                overlay->hide();
        });
    }
    ReducedMotion::start(fade, QAbstractAnimation::DeleteWhenStopped);
}
