#include "ui/setup/SetupWindow.h"

#include "engine/ShieldEngine.h"
#include "stores/Preferences.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/setup/SetupChecklist.h"
#include "ui/setup/TestShotStage.h"
#include "ui/shared/Divider.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

namespace {

constexpr QMargins columnMargins{28, 40, 28, 24};
constexpr int headerSpacing = 6;
constexpr int headerBottomPadding = 22;
constexpr int symbolSize = 34;
constexpr int symbolBottomPadding = 6;
constexpr int minimumGapAboveDone = 16;
constexpr int doneMinimumHeight = 32;
constexpr int doneMinimumWidth = 88;
// The title is this much larger than the window's text.
constexpr qreal titleScale = 1.3;

// The shield above the title, in the accent colour. It decorates; the title says it.
class HeaderSymbol : public QLabel
{
public:
    explicit HeaderSymbol(QWidget* parent) : QLabel(parent) { setFixedSize(symbolSize, symbolSize); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QPixmap symbol =
            Symbols::pixmap(QStringLiteral("checkmark.shield.fill"), QSize(symbolSize, symbolSize),
                            palette().color(QPalette::Highlight), devicePixelRatioF());
        QPainter painter(this);
        painter.drawPixmap(QRectF(0, 0, symbolSize, symbolSize), symbol, QRectF(symbol.rect()));
    }
};

// The button that ends setup, filled with the accent colour as the window's one main action.
class ProminentButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            option.palette.setColor(group, QPalette::Button, palette().color(group, QPalette::Highlight));
            option.palette.setColor(group, QPalette::ButtonText,
                                    palette().color(group, QPalette::HighlightedText));
        }
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

// Behind the test shot: a shade off the window's colour, so the stage reads as a space of its own.
class StageBackground : public QWidget
{
public:
    explicit StageBackground(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QColor window = palette().color(QPalette::Window);
        QPainter(this).fillRect(rect(),
                                SystemColors::isDark(palette()) ? window.darker(118) : window.darker(104));
    }
};

} // namespace

SetupWindow::SetupWindow(ShieldEngine& engine, QWidget* parent) : QWidget(parent), m_engine(engine)
{
    setWindowTitle(tr("Welcome to Kelvane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window takes the size of its content and cannot be resized beyond it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* content = new QWidget(this);
    content->setFixedWidth(contentWidth);
    content->setMinimumHeight(minimumContentHeight);
    layout->addWidget(content);

    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(makeColumn());
    row->addWidget(new Divider(Qt::Vertical, content));
    auto* background = new StageBackground(content);
    auto* backgroundLayout = new QVBoxLayout(background);
    backgroundLayout->setContentsMargins(0, 0, 0, 0);
    m_stage = new TestShotStage(m_engine, background);
    backgroundLayout->addWidget(m_stage);
    row->addWidget(background, 1);

    // Return anywhere in the window finishes setup, as the default button of a dialog would.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, &SetupWindow::finish);
    }
}

SetupWindow::~SetupWindow() = default;

QWidget* SetupWindow::makeColumn()
{
    auto* column = new QWidget;
    column->setFixedWidth(columnWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(columnMargins);
    layout->setSpacing(0);

    auto* header = new QVBoxLayout;
    header->setSpacing(headerSpacing);
    header->setContentsMargins(0, 0, 0, headerBottomPadding);
    auto* symbol = new HeaderSymbol(column);
    header->addWidget(symbol);
    header->addSpacing(symbolBottomPadding);
    m_title = new QLabel(tr("Keep secrets out of your screenshots"), column);
    QFont titleFont = font();
    titleFont.setPointSizeF((font().pointSizeF() > 0 ? font().pointSizeF() : 10) * titleScale);
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    m_title->setWordWrap(true);
    header->addWidget(m_title);
    auto* introduction =
        new ToneLabel(tr("Keep taking screenshots the way you always do. Kelvane checks each one on this "
                         "computer and blacks out keys before you paste."),
                      ToneLabel::Tone::secondary, column);
    introduction->setFont(PanelFonts::callout(font()));
    introduction->setWordWrap(true);
    header->addWidget(introduction);
    layout->addLayout(header);

    m_checklist = new SetupChecklist(m_engine, column);
    layout->addWidget(m_checklist);
    layout->addStretch(1);
    layout->addSpacing(minimumGapAboveDone);

    auto* doneRow = new QHBoxLayout;
    doneRow->addStretch(1);
    m_done = new ProminentButton(tr("Done"), column);
    m_done->setDefault(true);
    m_done->setMinimumSize(doneMinimumWidth, doneMinimumHeight);
    m_done->setToolTip(tr("Close setup. Kelvane keeps running in the tray."));
    m_done->setAccessibleName(m_done->text());
    m_done->setAccessibleDescription(m_done->toolTip());
    connect(m_done, &QPushButton::clicked, this, &SetupWindow::finish);
    doneRow->addWidget(m_done);
    layout->addLayout(doneRow);
    return column;
}

void SetupWindow::finish()
{
    m_engine.preferences().setHasFinishedSetup(true);
    close();
}

void SetupWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    // The checklist starts from the desktop's settings as they are now.
    m_engine.refreshSystemState();
    // Keyboard focus starts on the main action: the first control in the tab order would be a
    // checklist switch, and Return or Space there would change the system (start at login).
    m_done->setFocus(Qt::OtherFocusReason);
    raise();
    activateWindow();
}
