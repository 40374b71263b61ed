#include "ui/preview/PreviewWindow.h"

#include "core/Continuation.h"
#include "core/Graphemes.h"
#include "detection/ImageCodec.h"
#include "engine/ShieldEngine.h"
#include "stores/Journal.h"
#include "ui/UiLog.h"
#include "ui/preview/CapsuleLabel.h"
#include "ui/preview/LiveText.h"
#include "ui/preview/LiveTextOverlay.h"
#include "ui/preview/ZoomCanvas.h"
#include "ui/preview/ZoomController.h"
#include "ui/shared/CopyButton.h"
#include "ui/shared/KeyText.h"
#include "ui/shared/SegmentedPicker.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFuture>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {

// Toolbar and notices.
constexpr int toolbarMargin = 8;
constexpr int toolbarSpacing = 4;
constexpr int toolbarIconSize = 18;
constexpr int bannerMargin = 12;
constexpr int noticeMargin = 16;
constexpr int placeholderSymbolSize = 56;
// The springs of the banner (it follows the version) and of the notices.
constexpr double bannerResponse = 0.2;
constexpr double noticeResponse = 0.5;

// The decoder the windows use; replaced only by tests, on the GUI thread.
PreviewWindow::Decoder& decoderOverride()
{
    static PreviewWindow::Decoder decoder;
    return decoder;
}

QImage decodeImageFile(const QString& path)
{
    QString error;
    std::optional<QImage> image = ImageCodec::decodeFile(path, &error);
    if (!image) {
        qCInfo(lcUi) << "A Preview image was not shown:" << error;
        return {};
    }
    return *image;
}

// Decoding a large screenshot takes a while; the Preview's decodes queue here rather than behind
// the redaction work or the thumbnails.
QThreadPool& decodePool()
{
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setMaxThreadCount(2);
        return true;
    }();
    Q_UNUSED(configured);
    return pool;
}

// One image pixel per device pixel at actual size: the entry's stored pixel size divided by the
// screen's scale (2 where no screen tells, as on the screens most screenshots come from).
QSizeF pointSize(const JournalEntry& entry)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double scale = screen ? screen->devicePixelRatio() : 2.0;
    if (entry.pixelWidth <= 0 || entry.pixelHeight <= 0)
        return {};
    return QSizeF(entry.pixelWidth / scale, entry.pixelHeight / scale);
}

qsizetype index(ViewerVersion version)
{
    return version == ViewerVersion::original ? 1 : 0;
}

// Behind the image, a shade darker than the window (lighter than it in the dark palette would
// look like a page; darker reads as the space around one).
QColor underPageColor(const QPalette& palette)
{
    return palette.color(QPalette::Window).darker(SystemColors::isDark(palette) ? 135 : 112);
}

} // namespace

PreviewWindow::PreviewWindow(ShieldEngine& engine, const std::optional<QUuid>& entryID, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_entryID(entryID), m_zoom(new ZoomController(this)),
      m_liveText(new LiveText(engine, this))
{
    setMinimumSize(minimumContentSize);
    resize(defaultSize);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("previewToolbar"));
    buildToolbar(toolbar);
    column->addWidget(toolbar);
    buildContent();
    column->addWidget(m_content, 1);

    // Keys without a button of their own. Zoom In answers "=" (the key "+" shares on most
    // keyboards) as well as "+".
    auto addShortcut = [this](const QKeySequence& keys, auto action) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    addShortcut(QKeySequence(Qt::Key_Space), [this] { close(); });
    addShortcut(QKeySequence(Qt::Key_Escape), [this] { close(); });
    addShortcut(QKeySequence(Qt::Key_Tab), [this] { toggleVersion(); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { zoomOut(); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_9), [this] { zoomToFit(); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { actualSize(); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { zoomIn(); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { zoomIn(); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), [this] {
        if (m_copyButton->isEnabled())
            m_copyButton->copy();
    });

    connect(&m_engine.journal(), &Journal::entriesChanged, this, &PreviewWindow::refresh);
    refresh();
    updateBackground();
}

PreviewWindow::~PreviewWindow()
{
    disconnectLiveText();
}

std::optional<JournalEntry> PreviewWindow::shownEntry() const
{
    if (!m_entryID)
        return std::nullopt;
    return m_engine.journal().entry(*m_entryID);
}

// Toolbar

void PreviewWindow::buildToolbar(QWidget* toolbar)
{
    toolbar->setAutoFillBackground(true);
    toolbar->setBackgroundRole(QPalette::Window);
    auto* row = new QHBoxLayout(toolbar);
    row->setContentsMargins(toolbarMargin, toolbarMargin / 2, toolbarMargin, toolbarMargin / 2);
    row->setSpacing(toolbarSpacing);

    m_subtitle = new QLabel(toolbar);
    m_subtitle->setTextFormat(Qt::PlainText);
    m_subtitle->setForegroundRole(QPalette::PlaceholderText);
    m_subtitle->setMinimumWidth(0);
    m_subtitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(m_subtitle, 1);

    m_versionPicker = new SegmentedPicker(toolbar);
    m_versionPicker->addOption({tr("Redacted"), int(ViewerVersion::redacted)});
    m_versionPicker->addOption({tr("Original"), int(ViewerVersion::original)});
    m_versionPicker->setCurrentTag(int(ViewerVersion::redacted));
    m_versionPicker->setAccessibleName(tr("Version"));
    m_versionPicker->setToolTip(tr("Switch between the redacted image and the original (%1)")
                                    .arg(keyText(QKeySequence(Qt::Key_Tab))));
    for (QAbstractButton* segment : m_versionPicker->segments())
        segment->setFocusPolicy(Qt::NoFocus);
    connect(m_versionPicker, &SegmentedPicker::tagChosen, this,
            [this](int tag) { setVersion(ViewerVersion(tag)); });
    row->addWidget(m_versionPicker);

    auto* trailing = new QHBoxLayout;
    trailing->setSpacing(toolbarSpacing);
    trailing->addStretch(1);
    struct ZoomButton
    {
        QString title;
        const char* symbol;
        QKeySequence keys;
        QString help;
        void (PreviewWindow::*action)();
    };
    const ZoomButton zoomButtons[] = {
        {tr("Zoom Out"), "minus.magnifyingglass", QKeySequence(Qt::CTRL | Qt::Key_Minus), tr("Zoom out (%1)"),
         &PreviewWindow::zoomOut},
        {tr("Zoom to Fit"), "arrow.up.left.and.down.right.magnifyingglass",
         QKeySequence(Qt::CTRL | Qt::Key_9), tr("Zoom to fit (%1)"), &PreviewWindow::zoomToFit},
        {tr("Actual Size"), "1.magnifyingglass", QKeySequence(Qt::CTRL | Qt::Key_0), tr("Actual size (%1)"),
         &PreviewWindow::actualSize},
        {tr("Zoom In"), "plus.magnifyingglass", QKeySequence(Qt::CTRL | Qt::Key_Plus), tr("Zoom in (%1)"),
         &PreviewWindow::zoomIn},
    };
    for (const ZoomButton& zoom : zoomButtons) {
        auto* button = new QToolButton(toolbar);
        button->setText(zoom.title);
        button->setAccessibleName(zoom.title);
        button->setToolTip(zoom.help.arg(keyText(zoom.keys)));
        button->setIcon(Symbols::icon(QString::fromLatin1(zoom.symbol)));
        button->setIconSize(QSize(toolbarIconSize, toolbarIconSize));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, zoom.action);
        trailing->addWidget(button);
    }
    trailing->addSpacing(toolbarSpacing * 2);
    m_copyButton = new CopyButton(
        tr("Copy"),
        tr("Copy the selected text, or the whole image when nothing is selected (%1)")
            .arg(keyText(QKeySequence(QKeySequence::Copy))),
        false, false, [this] { copy(); }, toolbar);
    m_copyButton->setIconOnly(true);
    m_copyButton->setFocusPolicy(Qt::NoFocus);
    trailing->addWidget(m_copyButton);
    row->addLayout(trailing, 1);
}

// Content

void PreviewWindow::buildContent()
{
    m_content = new QStackedWidget(this);
    m_content->setAutoFillBackground(true);

    m_imageArea = new QWidget(m_content);
    auto* areaLayout = new QVBoxLayout(m_imageArea);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    m_canvas = new ZoomCanvas(m_zoom, m_imageArea);
    areaLayout->addWidget(m_canvas);

    LiveTextOverlay* overlay = m_liveText->overlay();
    m_canvas->setOverlay(
        overlay, [overlay](const QPoint& point) { return overlay->wantsHit(point); },
        [overlay] { overlay->clearSelection(); });
    overlay->setImageTransform(m_canvas->imageTransform());
    connect(m_canvas, &ZoomCanvas::imageTransformChanged, overlay, &LiveTextOverlay::setImageTransform);
    // The overlay's copies are the application's own, like every other copy made here.
    overlay->setCopyFunction([this](const QString& text) { copyText(text); });

    m_banner = new CapsuleLabel(CapsuleLabel::Edge::top, bannerMargin, bannerResponse, m_imageArea);
    m_banner->setText(tr("Original. Every secret is visible."));
    m_banner->setSymbol(QStringLiteral("eye.fill"));
    QFont bannerFont = m_banner->font();
    bannerFont.setWeight(QFont::Medium);
    m_banner->setTextFont(bannerFont);
    m_banner->setPadding(12, 6);

    m_noticeCapsule = new CapsuleLabel(CapsuleLabel::Edge::bottom, noticeMargin, noticeResponse, m_imageArea);
    m_noticeCapsule->setSymbol(QStringLiteral("checkmark.circle.fill"));
    m_noticeCapsule->setPadding(14, 8);

    m_placeholder = new QWidget(m_content);
    auto* placeholderColumn = new QVBoxLayout(m_placeholder);
    placeholderColumn->addStretch(1);
    auto* symbol = new QLabel(m_placeholder);
    symbol->setObjectName(QStringLiteral("placeholderSymbol"));
    symbol->setAlignment(Qt::AlignCenter);
    placeholderColumn->addWidget(symbol);
    auto* title = new QLabel(tr("Screenshot deleted"), m_placeholder);
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    placeholderColumn->addWidget(title);
    placeholderColumn->addStretch(1);

    m_content->addWidget(m_imageArea);
    m_content->addWidget(m_placeholder);
}

void PreviewWindow::updateBackground()
{
    QPalette contentPalette = m_content->palette();
    contentPalette.setColor(QPalette::Window, underPageColor(palette()));
    m_content->setPalette(contentPalette);
    m_banner->setForeground(SystemColors::orange(palette()));
    m_noticeCapsule->setSymbolColor(SystemColors::green(palette()));
    if (auto* symbol = m_placeholder->findChild<QLabel*>(QStringLiteral("placeholderSymbol"))) {
        symbol->setPixmap(Symbols::pixmap(QStringLiteral("photo.badge.exclamationmark"),
                                          QSize(placeholderSymbolSize, placeholderSymbolSize),
                                          SystemColors::secondary(palette()),
                                          std::max(devicePixelRatioF(), 2.0)));
    }
}

void PreviewWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        updateBackground();
}

// Following the entry

void PreviewWindow::refresh()
{
    m_entry = shownEntry();
    updateTexts();
    if (!m_entry) {
        // A deleted entry's images go; should it come back (an undone delete), it opens afresh.
        m_content->setCurrentWidget(m_placeholder);
        ++m_generation;
        m_images = {};
        m_loading = {false, false};
        m_imagesKey.clear();
        m_canvas->setImage(nullptr);
        m_liveText->load(QImage());
        return;
    }
    m_content->setCurrentWidget(m_imageArea);
    const QString key = m_entry->id.toString(QUuid::WithoutBraces).toUpper() + QLatin1Char('-') +
                        QString::number(m_entry->revisionValue());
    if (key != m_imagesKey)
        reloadImages(*m_entry);
}

void PreviewWindow::reloadImages(const JournalEntry& entry)
{
    // A new revision: both versions are read again, the shown one now, the other when chosen. The
    // canvas keeps the old picture until the new one is there, so nothing flickers.
    m_imagesKey = entry.id.toString(QUuid::WithoutBraces).toUpper() + QLatin1Char('-') +
                  QString::number(entry.revisionValue());
    ++m_generation;
    m_images = {};
    m_loading = {false, false};
    loadImage(m_version);
}

void PreviewWindow::loadImage(ViewerVersion version)
{
    const qsizetype slot = index(version);
    if (!m_entry || m_images[slot] || m_loading[slot])
        return;
    const Journal& journal = m_engine.journal();
    const QString path = version == ViewerVersion::original ? journal.originalImagePath(m_entry->id)
                                                            : journal.cleanImagePath(m_entry->id);
    const Decoder decoder = decoderOverride() ? decoderOverride() : Decoder(&decodeImageFile);
    const QSizeF size = pointSize(*m_entry);
    const QString key = m_imagesKey + QLatin1Char('-') + rawValue(version);
    const quint64 generation = m_generation;
    m_loading[slot] = true;
    ++m_decodeCount;
    Continuation::then(
        this,
        QtConcurrent::run(&decodePool(),
                          [decoder, path, size, key] { return ZoomImage::make(decoder(path), size, key); }),
        [this, generation, slot](const std::shared_ptr<const ZoomImage>& picture) {
            if (generation != m_generation)
                return;
            m_loading[slot] = false;
            // An unreadable version stays unloaded; the redacted image shows in its place.
            if (!picture)
                return;
            m_images[slot] = picture;
            showImage();
        });
}

void PreviewWindow::showImage()
{
    std::shared_ptr<const ZoomImage> picture = m_images[index(m_version)];
    if (!picture)
        picture = m_images[index(ViewerVersion::redacted)];
    // While the wanted picture is still being read, the one on screen stays.
    if (!picture && (m_loading[0] || m_loading[1]))
        return;
    if (picture == m_canvas->image())
        return;
    m_canvas->setImage(picture);
    m_liveText->load(picture ? picture->full() : QImage());
}

std::shared_ptr<const ZoomImage> PreviewWindow::loadedImage(ViewerVersion version) const
{
    return m_images[index(version)];
}

void PreviewWindow::setDecoder(Decoder decoder)
{
    decoderOverride() = std::move(decoder);
}

// Texts

QString PreviewWindow::subtitle() const
{
    if (!m_entry)
        return {};
    if (m_version == ViewerVersion::original)
        return tr("Original");
    const qsizetype active = m_entry->coveredSecretCount();
    const qsizetype total = m_entry->secretCount();
    if (m_entry->activeFindings().isEmpty() && total > 0)
        return tr("Nothing blacked out");
    return tr("%1 of %2 secrets blacked out").arg(QLocale().toString(active), QLocale().toString(total));
}

QString PreviewWindow::redactedSegmentTitle() const
{
    if (m_entry) {
        const qsizetype active = m_entry->activeFindings().size();
        if (active > 0 && active < m_entry->findings.size())
            return tr("As Shown");
    }
    return tr("Redacted");
}

bool PreviewWindow::showsOriginalBanner() const
{
    // Where every finding shows, both versions look the same and there is nothing to warn of.
    return m_entry && m_version == ViewerVersion::original &&
           (!m_entry->activeFindings().isEmpty() || m_entry->findings.isEmpty());
}

void PreviewWindow::updateTexts()
{
    setWindowTitle(m_entry ? m_entry->displayName : tr("Preview"));
    const QString text = subtitle();
    m_subtitle->setText(text);
    m_subtitle->setAccessibleName(text);
    const QString redactedTitle = redactedSegmentTitle();
    QAbstractButton* redactedSegment = m_versionPicker->segments().value(index(ViewerVersion::redacted));
    if (redactedSegment) {
        redactedSegment->setText(redactedTitle);
        redactedSegment->setAccessibleName(redactedTitle);
    }
    m_copyButton->setEnabled(m_entry.has_value());
    m_canvas->setAccessibleName(m_entry ? m_entry->displayName : QString());
    m_banner->setShownAnimated(showsOriginalBanner());
}

// Versions and commands

void PreviewWindow::setVersion(ViewerVersion version)
{
    m_versionPicker->setCurrentTag(int(version));
    if (version == m_version)
        return;
    m_version = version;
    updateTexts();
    loadImage(version);
    showImage();
}

void PreviewWindow::toggleVersion()
{
    setVersion(m_version == ViewerVersion::redacted ? ViewerVersion::original : ViewerVersion::redacted);
}

void PreviewWindow::zoomOut()
{
    if (const std::optional<double> current = m_zoom->magnification(); current && m_entry)
        m_zoom->zoom(*current * zoomOutFactor);
}

void PreviewWindow::zoomToFit()
{
    if (!m_entry)
        return;
    if (const std::optional<double> fit = m_zoom->fitMagnification())
        m_zoom->zoom(*fit);
}

void PreviewWindow::actualSize()
{
    if (m_entry)
        m_zoom->zoom(1.0);
}

void PreviewWindow::zoomIn()
{
    if (const std::optional<double> current = m_zoom->magnification(); current && m_entry)
        m_zoom->zoom(*current * zoomInFactor);
}

void PreviewWindow::copy()
{
    LiveTextOverlay* overlay = m_liveText->overlay();
    if (overlay && overlay->hasSelection()) {
        // Exactly as selected, not trimmed.
        copyText(overlay->selectedText());
        return;
    }
    if (!m_entry)
        return;
    // The stored file byte for byte, not the canvas's picture; the original is marked for
    // clipboard managers not to keep it.
    m_engine.copyEntryImage(*m_entry, m_version == ViewerVersion::original);
}

void PreviewWindow::copyText(const QString& text)
{
    // Through the clipboard guard, which takes the change as its own and so never catches it.
    m_engine.copyText(text);
}

// Rules from selected text

QString PreviewWindow::noticeText(const QString& text)
{
    const QStringList characters = Graphemes::split(text);
    if (characters.size() < noticeTextLimit)
        return text;
    return characters.mid(0, noticeTextKept).join(QString()) + QStringLiteral("...");
}

void PreviewWindow::addRule(const QString& text, bool allow)
{
    if (!m_entry)
        return;
    const bool added = allow ? m_engine.addAllowRule(text) : m_engine.addBlackOutRule(text);
    const QString shown = noticeText(text);
    if (!added) {
        // The same words in every language.
        showNotice(QStringLiteral("Already in your rules"));
        return;
    }
    showNotice(allow ? tr("“%1” won't be blacked out").arg(shown)
                     : tr("Things like “%1” will be blacked out").arg(shown));
    // The scan runs to its end even when the window closes first; the Journal is updated all the
    // same, and an open window reloads when the entry's revision rises.
    m_engine.rescan(*m_entry);
}

void PreviewWindow::showNotice(const QString& text)
{
    m_notice = text;
    m_noticeCapsule->setText(text);
    m_noticeCapsule->setShownAnimated(true);
    // Each notice has its own timer: a newer notice is never cut short by an older one's.
    QTimer::singleShot(m_noticeMilliseconds, this, [this, text] {
        if (m_notice != text)
            return;
        m_notice.clear();
        m_noticeCapsule->setShownAnimated(false);
    });
}

// Recognised text and the clipboard

void PreviewWindow::connectLiveText()
{
    m_liveText->onContextMenu = [this] { trustClipboardForMenu(); };
    m_liveText->onAlwaysBlackOut = [this](const QString& text) { addRule(text, false); };
    m_liveText->onNeverBlackOut = [this](const QString& text) { addRule(text, true); };
}

void PreviewWindow::disconnectLiveText()
{
    if (m_monitorInstalled) {
        qApp->removeEventFilter(this);
        m_monitorInstalled = false;
    }
    // A menu still open offers no rule items for a window that has gone.
    m_liveText->onContextMenu = nullptr;
    m_liveText->onAlwaysBlackOut = nullptr;
    m_liveText->onNeverBlackOut = nullptr;
}

void PreviewWindow::trustClipboardForMenu()
{
    // Nothing to open here: the menu's only write to the clipboard, its Copy, goes through the
    // clipboard guard as the application's own change, which the guard never catches. A time window
    // opened now would also pass over an image the user copies in another application while the
    // menu is up, and that image must still be checked.
}

void PreviewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    connectLiveText();
    if (!m_monitorInstalled) {
        // Sees Ctrl+C before any widget of this window takes it, the copy button's shortcut
        // included.
        qApp->installEventFilter(this);
        m_monitorInstalled = true;
    }
}

void PreviewWindow::closeEvent(QCloseEvent* event)
{
    disconnectLiveText();
    QWidget::closeEvent(event);
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* widget = qobject_cast<QWidget*>(watched);
        // Exactly Ctrl+C, pressed in this window: the copy that follows is this window's.
        if (key->key() == Qt::Key_C && key->modifiers() == Qt::ControlModifier && widget &&
            widget->window() == this)
            m_engine.trustClipboard(copyKeyTrustSeconds);
    }
    return QWidget::eventFilter(watched, event);
}
