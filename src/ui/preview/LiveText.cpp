/*
 * Recognises an image's text on a pool thread and hands the finished analysis to the overlay,
 * keeping recent analyses by image key. load() looks in the cache first; on a miss it blanks the
 * overlay, starts a recognition and notes its number, and the continuation takes the result only
 * while that number is still the running one. An accepted result goes into the cache, then to
 * show(). The overlay may belong to a parent widget and die with it, so the pointer to it is
 * tested before use.
 */
#include "ui/preview/LiveText.h"

#include "core/Continuation.h"
#include "detection/Redactor.h"
#include "detection/recognition/TextRecognizer.h"
#include "engine/ShieldEngine.h"
#include "ui/UiLog.h"
#include "ui/preview/LiveTextOverlay.h"

#include <QAction>
#include <QFuture>
#include <QKeySequence>
#include <QMenu>
#include <QtConcurrent>

#include <algorithm>

LiveText::LiveText(ShieldEngine& engine, QObject* parent)
    : QObject(parent), m_engine(engine), m_overlay(new LiveTextOverlay)
{
    // Copies go through the engine, which marks them as our own so the clipboard guard passes
    // over them.
    m_overlay->setCopyFunction([&engine](const QString& text) { engine.copyText(text); });
    connect(m_overlay, &QWidget::customContextMenuRequested, this, &LiveText::openMenu);
}

LiveText::~LiveText()
{
    // Null here when a parent has already destroyed the overlay; while it has a parent, deleting
    // it is the parent's job.
    if (m_overlay && !m_overlay->parent())
        delete m_overlay;
}

bool LiveText::isCached(qint64 imageKey) const
{
    return std::any_of(m_analyses.begin(), m_analyses.end(),
                       [imageKey](const auto& cached) { return cached.first == imageKey; });
}

void LiveText::load(const QImage& image)
{
    // Whatever ran before is no longer wanted; its recognition cannot be stopped, its result is
    // dropped when it arrives.
    ++m_loads;
    // Needed for a null image or a cache hit too: a late result then finds no running load and
    // leaves the overlay alone.
    m_running.reset();
    if (image.isNull()) {
        show(nullptr);
        return;
    }
    const qint64 key = image.cacheKey();
    for (qsizetype i = 0; i < m_analyses.size(); ++i) {
        if (m_analyses.at(i).first == key) {
            auto analysis = m_analyses.at(i).second;
            m_analyses.move(i, 0);
            show(std::move(analysis));
            return;
        }
    }

    // The previous image's text is not selectable over this one.
    show(nullptr);
    // The number tells apart two loads of one image: after loading A, B and A again, loads 1 and 3
    // share a key, but only 3 may deliver.
    const quint64 load = m_loads;
    m_running = std::pair{load, key};
    Continuation::then(
        this,
        QtConcurrent::run(
            &Redactor::pool(),
            [image, recognizer = m_engine.recognizer()]() -> std::shared_ptr<const LiveTextAnalysis> {
                if (!recognizer)
                    return nullptr;
                const auto lines = Redactor::recognizeText(image, *recognizer);
                if (!lines)
                    return nullptr;
                return std::make_shared<const LiveTextAnalysis>(*lines);
            }),
        [this, load, key](std::shared_ptr<const LiveTextAnalysis> analysis) {
            if (!m_running || m_running->first != load)
                return;
            m_running.reset();
            // A failure leaves the image without text and is not remembered, so the next load of
            // this image tries again. The recognizer has logged why.
            if (!analysis)
                return;
            remember(key, analysis);
            show(std::move(analysis));
        });
}

void LiveText::remember(qint64 key, std::shared_ptr<const LiveTextAnalysis> analysis)
{
    // The key cannot be in the list yet, since load() recognises only after a miss and a newer
    // load voids this one.
    m_analyses.prepend({key, std::move(analysis)});
    while (m_analyses.size() > cachedImageLimit)
        m_analyses.removeLast();
}

void LiveText::show(std::shared_ptr<const LiveTextAnalysis> analysis)
{
    if (!m_overlay)
        return;
    if (analysis == m_overlay->analysis())
        return;
    m_overlay->setAnalysis(std::move(analysis));
}

QMenu* LiveText::contextMenu(QWidget* parent)
{
    // Runs before the selection and the rule callbacks are read, so its changes to them reach this
    // menu.
    if (onContextMenu)
        onContextMenu();
    auto* menu = new QMenu(parent);
    const QString selected = m_overlay ? m_overlay->selectedText() : QString();
    const QString trimmed = selected.trimmed();
    if (!trimmed.isEmpty()) {
        if (onAlwaysBlackOut) {
            menu->addAction(tr("Always Black Out Things Like This"),
                            [callback = onAlwaysBlackOut, trimmed] { callback(trimmed); });
        }
        if (onNeverBlackOut) {
            menu->addAction(tr("Never Black Out This"),
                            [callback = onNeverBlackOut, trimmed] { callback(trimmed); });
        }
        menu->addSeparator();
    }
    // Copies the selection of the moment it is triggered, unlike the rule items. The captured
    // pointer turns null if the overlay dies before the menu.
    QAction* copy = menu->addAction(tr("Copy"), this, [overlay = m_overlay] {
        if (overlay)
            overlay->copySelection();
    });
    copy->setShortcut(QKeySequence::Copy);
    // Tests the untrimmed text: a selection of spaces gets no rule items but can be copied.
    copy->setEnabled(!selected.isEmpty());
    return menu;
}

void LiveText::openMenu(QPoint position)
{
    if (!m_overlay)
        return;
    QMenu* menu = contextMenu(m_overlay);
    // popup() returns while the menu is still open, so the menu has to delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_overlay->mapToGlobal(position));
}
