#include "ui/settings/SettingsWindow.h"

#include "engine/ShieldEngine.h"
#include "engine/Updater.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/AboutPane.h"
#include "ui/settings/CustomRulesPane.h"
#include "ui/settings/DetectorsPane.h"
#include "ui/settings/PrivacyPane.h"
#include "ui/settings/ProtectionPane.h"
#include "ui/settings/StylePane.h"
#include "ui/shared/SearchField.h"
#include "ui/symbols/Symbols.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int titlePaddingH = 20;
constexpr int titlePaddingTop = 14;
constexpr int sidebarIconSize = 16;
constexpr int searchFieldWidth = 180;

QFont paneTitleFont(const QFont& base)
{
    QFont font = base;
    font.setPointSizeF((base.pointSizeF() > 0 ? base.pointSizeF() : 10.0) * 1.35);
    font.setWeight(QFont::DemiBold);
    return font;
}

// The sidebar asks for its ideal width; the window's layout keeps it between the minimum and the
// maximum.
class Sidebar : public QListWidget
{
public:
    using QListWidget::QListWidget;
    QSize sizeHint() const override
    {
        return {SettingsWindow::sidebarIdealWidth, QListWidget::sizeHint().height()};
    }
};

} // namespace

SettingsWindow::SettingsWindow(ShieldEngine& engine, QWidget* parent)
    : SettingsWindow(engine, Actions{}, parent)
{
}

SettingsWindow::SettingsWindow(ShieldEngine& engine, Actions actions, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_actions(std::move(actions))
{
    setWindowTitle(tr("Kelvane Settings"));
    setMinimumSize(minimumContentSize);
    resize(defaultSize);

    auto* split = new QHBoxLayout(this);
    split->setContentsMargins(0, 0, 0, 0);
    split->setSpacing(0);

    m_sidebar = new Sidebar(this);
    m_sidebar->setAccessibleName(tr("Settings"));
    m_sidebar->setMinimumWidth(sidebarMinimumWidth);
    m_sidebar->setMaximumWidth(sidebarMaximumWidth);
    m_sidebar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_sidebar->setIconSize(QSize(sidebarIconSize, sidebarIconSize));
    m_sidebar->setSpacing(1);
    m_sidebar->setFrameShape(QFrame::NoFrame);
    m_sidebar->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sidebar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The sidebar sits in the window's own shade, apart from the pane's boxes.
    m_sidebar->viewport()->setBackgroundRole(QPalette::Window);
    for (SettingsPane pane : allSettingsPanes()) {
        auto* item = new QListWidgetItem(Symbols::icon(symbolName(pane)), title(pane), m_sidebar);
        item->setData(Qt::UserRole, static_cast<int>(pane));
        item->setSizeHint(QSize(sidebarIdealWidth, 28));
    }
    connect(m_sidebar, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = m_sidebar->selectedItems();
        m_pane = selected.isEmpty()
                     ? std::nullopt
                     : std::optional(static_cast<SettingsPane>(selected.first()->data(Qt::UserRole).toInt()));
        showPane();
    });
    split->addWidget(m_sidebar);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Plain);
    separator->setForegroundRole(QPalette::Mid);
    split->addWidget(separator);

    auto* detail = new QWidget(this);
    m_detail = new QVBoxLayout(detail);
    m_detail->setContentsMargins(0, 0, 0, 0);
    m_detail->setSpacing(0);
    // The title bar: the pane's title with its subtitle, and the pane's own tools (a search) at the
    // trailing edge.
    auto* titleBar = new QWidget(detail);
    auto* titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(titlePaddingH, titlePaddingTop, titlePaddingH, 4);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    m_title = new QLabel(titleBar);
    m_title->setFont(paneTitleFont(font()));
    titles->addWidget(m_title);
    m_subtitle = new ToneLabel(ToneLabel::Tone::secondary, titleBar);
    m_subtitle->setFont(PanelFonts::caption(font()));
    m_subtitle->hide();
    titles->addWidget(m_subtitle);
    titleRow->addLayout(titles, 1);
    m_tools = new QHBoxLayout;
    titleRow->addLayout(m_tools);
    m_detail->addWidget(titleBar);
    split->addWidget(detail, 1);

    // Queued: the request often comes from a link inside the pane shown (a custom rule's hint), and
    // applying it replaces that pane, which must not be deleted while its signal is still running.
    connect(&m_engine, &ShieldEngine::settingsPaneChanged, this, &SettingsWindow::applyRequestedPane,
            Qt::QueuedConnection);
    setPane(SettingsPane::protection);
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::setPane(std::optional<SettingsPane> pane)
{
    m_pane = pane;
    {
        const QSignalBlocker blocker(m_sidebar);
        m_sidebar->clearSelection();
        if (pane) {
            const int row = static_cast<int>(allSettingsPanes().indexOf(*pane));
            m_sidebar->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        }
    }
    showPane();
}

void SettingsWindow::showPane()
{
    const SettingsPane shown = m_pane.value_or(SettingsPane::protection);
    m_title->setText(title(shown));
    m_title->setAccessibleName(m_title->text());
    // The pane that is left goes with its view state (and its tools); the one shown starts afresh.
    delete m_paneWidget;
    setSubtitle({});
    m_paneWidget = makePane(shown);
    m_paneWidget->setObjectName(rawValue(shown));
    m_detail->addWidget(m_paneWidget, 1);
    m_paneWidget->show();
}

QWidget* SettingsWindow::makePane(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::protection: {
        auto* protection = new ProtectionPane(m_engine, m_actions.relaunch);
        connect(this, &SettingsWindow::activeChanged, protection, &ProtectionPane::refreshNotificationState);
        return protection;
    }
    case SettingsPane::privacy:
        return new PrivacyPane(m_engine, m_actions.openWindow);
    case SettingsPane::about:
        return new AboutPane(m_engine);
    case SettingsPane::rules:
        return new CustomRulesPane(m_engine);
    case SettingsPane::detectors: {
        auto* detectors = new DetectorsPane(m_engine);
        SearchField* search = detectors->searchField();
        search->setMinimumWidth(searchFieldWidth);
        m_tools->addWidget(search);
        search->show();
        setSubtitle(detectors->subtitle());
        connect(detectors, &DetectorsPane::subtitleChanged, this, &SettingsWindow::setSubtitle);
        return detectors;
    }
    case SettingsPane::style:
        return new StylePane(m_engine);
    }
    Q_UNREACHABLE();
}

void SettingsWindow::setSubtitle(const QString& subtitle)
{
    m_subtitle->setText(subtitle);
    m_subtitle->setAccessibleName(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
}

void SettingsWindow::applyRequestedPane()
{
    const std::optional<SettingsPane> requested = m_engine.settingsPane();
    if (!requested)
        return;
    if (requested != m_pane)
        setPane(requested);
    if (m_engine.settingsPane())
        m_engine.setSettingsPane(std::nullopt);
}

void SettingsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || m_shownOnce)
        return;
    m_shownOnce = true;
    applyRequestedPane();
    m_engine.updater().checkIfDue();
}

void SettingsWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    const bool active = isActiveWindow();
    if (active)
        m_engine.updater().checkIfDue();
    Q_EMIT activeChanged(active);
}

QString SettingsWindow::title(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::protection:
        return tr("Protection");
    case SettingsPane::detectors:
        return tr("Detectors");
    case SettingsPane::style:
        return tr("Redaction Style");
    case SettingsPane::rules:
        return tr("Custom Rules");
    case SettingsPane::privacy:
        return tr("Journal & Privacy");
    case SettingsPane::about:
        return tr("About");
    }
    return {};
}

QString SettingsWindow::symbolName(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::protection:
        return QStringLiteral("checkmark.shield");
    case SettingsPane::detectors:
        return QStringLiteral("key.viewfinder");
    case SettingsPane::style:
        return QStringLiteral("paintbrush");
    case SettingsPane::rules:
        return QStringLiteral("slider.horizontal.3");
    case SettingsPane::privacy:
        return QStringLiteral("hand.raised");
    case SettingsPane::about:
        return QStringLiteral("info.circle");
    }
    return {};
}
