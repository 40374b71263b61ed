#include "ui/settings/DetectorRow.h"

#include "engine/ShieldEngine.h"
#include "stores/Preferences.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/ProtectionSwitch.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/MonospacedFont.h"
#include "ui/settings/PatternEditor.h"
#include "ui/shared/SpringAnimation.h"
#include "ui/shared/TransitionEffect.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int headerSpacing = 10;
constexpr int textSpacing = 2;
constexpr int badgeSpacing = 6;
constexpr int chevronWidth = 12;
constexpr int chevronSize = 10;
constexpr int editorLeading = 22;
constexpr int editorTop = 10;
constexpr double rowResponse = 0.25;
// The chevron points down while the patterns are open.
constexpr qreal openAngle = 90.0;
constexpr int warningTop = 2;
constexpr int warningSymbolSize = 12;

QFont badgeFont(const QFont& base)
{
    QFont font = PanelFonts::caption(base);
    font.setPointSizeF(font.pointSizeF() * 0.9);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

DetectorRow::DetectorRow(ShieldEngine& engine, const SecretRule& rule, bool canEdit, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_rule(rule), m_canEdit(canEdit)
{
    setObjectName(rule.id);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    m_header = new QWidget(this);
    auto* header = new QHBoxLayout(m_header);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(headerSpacing);

    m_expand = new QToolButton(m_header);
    m_expand->setAutoRaise(true);
    m_expand->setFixedWidth(chevronWidth + 6);
    m_expand->setIconSize(QSize(chevronSize, chevronSize));
    m_expand->setFocusPolicy(Qt::TabFocus);
    connect(m_expand, &QToolButton::clicked, this, [this] { setExpanded(!m_isExpanded); });
    m_chevronTurn = new SpringAnimation(this, rowResponse);
    connect(m_chevronTurn, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { turnChevron(value.toReal()); });
    header->addWidget(m_expand);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(textSpacing);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(badgeSpacing);
    // Titles and hints are the detectors' own names and sample texts, shown as they are.
    m_title = new ToneLabel(rule.title, ToneLabel::Tone::primary, m_header);
    m_title->setAccessibleName(rule.title);
    titleLine->addWidget(m_title);
    m_badge = new ToneLabel(tr("Edited"), ToneLabel::Tone::accent, m_header);
    m_badge->setFont(badgeFont(font()));
    m_badge->setToolTip(tr("Patterns differ from the defaults"));
    m_badge->setAccessibleName(m_badge->text());
    m_badge->setAccessibleDescription(m_badge->toolTip());
    titleLine->addWidget(m_badge);
    titleLine->addStretch(1);
    texts->addLayout(titleLine);
    m_hint = new ToneLabel(rule.hint, ToneLabel::Tone::secondary, m_header);
    m_hint->setFont(monospacedFont(PanelFonts::caption(font())));
    m_hint->setAccessibleName(rule.hint);
    // One line: a long hint is cut at the row's edge rather than widening the pane.
    m_hint->setMinimumWidth(1);
    m_hint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(m_hint);
    // Under the hint, so it shows on a closed row too: the switch alone would say the detector is on.
    m_warningLine = new QWidget(m_header);
    auto* warningLine = new QHBoxLayout(m_warningLine);
    warningLine->setContentsMargins(0, warningTop, 0, 0);
    warningLine->setSpacing(badgeSpacing);
    m_warning = new ToneLabel(tr("Matches nothing until its patterns are fixed or reset."),
                              ToneLabel::Tone::warning, m_warningLine);
    m_warning->setFont(PanelFonts::caption(font()));
    m_warning->setWordWrap(true);
    m_warning->setLeadingSymbol(QStringLiteral("exclamationmark.triangle.fill"), warningSymbolSize);
    m_warning->setAccessibleName(m_warning->text());
    warningLine->addWidget(m_warning, 1);
    m_reset = new QPushButton(tr("Reset to Default"), m_warningLine);
    PatternEditor::flatButton(m_reset, tr("Restore the built-in patterns for %1").arg(rule.title));
    connect(m_reset, &QPushButton::clicked, this, [this] { m_engine.preferences().resetPatterns(m_rule); });
    warningLine->addWidget(m_reset, 0, Qt::AlignTop);
    texts->addWidget(m_warningLine);
    header->addLayout(texts, 1);

    m_switch = new ProtectionSwitch(m_header);
    m_switch->setText(rule.title);
    m_switch->setAccessibleName(rule.title);
    connect(m_switch, &QAbstractButton::toggled, this,
            [this](bool on) { m_engine.preferences().setRuleEnabled(on, m_rule); });
    header->addWidget(m_switch, 0, Qt::AlignVCenter);
    m_layout->addWidget(m_header);

    for (QWidget* text :
         {static_cast<QWidget*>(m_title), static_cast<QWidget*>(m_badge), static_cast<QWidget*>(m_hint)})
        text->installEventFilter(this);

    Preferences& preferences = m_engine.preferences();
    for (auto changed : {&Preferences::disabledRuleIDsChanged, &Preferences::enabledOptInRuleIDsChanged,
                         &Preferences::patternOverridesChanged})
        connect(&preferences, changed, this, &DetectorRow::updateState);
    updateState();
    updateChevron();
}

DetectorRow::~DetectorRow() = default;

bool DetectorRow::isOn() const
{
    return m_engine.preferences().isRuleEnabled(m_rule);
}

bool DetectorRow::isEdited() const
{
    return m_engine.preferences().patternOverrides().contains(m_rule.id);
}

bool DetectorRow::matchesNothing() const
{
    return m_engine.preferences().matchesNothing(m_rule);
}

void DetectorRow::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    updateChevron();
    updateEditor();
}

void DetectorRow::setExpanded(bool expanded)
{
    if (expanded == m_isExpanded)
        return;
    m_isExpanded = expanded;
    updateChevron();
    updateEditor();
}

void DetectorRow::updateState()
{
    const bool on = isOn();
    {
        const QSignalBlocker blocker(m_switch);
        m_switch->setChecked(on);
    }
    m_switch->setToolTip(on ? tr("Detector is on") : tr("Detector is off"));
    m_switch->setAccessibleDescription(m_switch->toolTip());
    m_badge->setVisible(isEdited());
    m_warningLine->setVisible(matchesNothing());
}

void DetectorRow::updateChevron()
{
    // The expand button comes and goes with an opacity transition, once the row is on screen.
    if (m_canEdit != m_expandShown) {
        m_expandShown = m_canEdit;
        const bool animated = isVisible();
        if (m_canEdit) {
            m_expand->show();
            if (animated)
                TransitionEffect::enter(m_expand, {}, rowResponse);
        } else if (animated) {
            TransitionEffect::leave(
                m_expand, {},
                [expand = m_expand, this] {
                    if (!m_expandShown)
                        expand->hide();
                },
                rowResponse);
        } else {
            m_expand->hide();
        }
    }
    const bool open = isOpen();
    const qreal angle = open ? openAngle : 0.0;
    if (isVisible()) {
        m_chevronTurn->animateTo(angle);
    } else {
        m_chevronTurn->stop();
        m_chevronTurn->setEndValue(angle);
        turnChevron(angle);
    }
    const QString name =
        open ? tr("Hide patterns for %1").arg(m_rule.title) : tr("Show patterns for %1").arg(m_rule.title);
    m_expand->setAccessibleName(name);
    m_expand->setToolTip(name);
    const QString headerHelp =
        !m_canEdit ? m_rule.title : (open ? tr("Hide patterns") : tr("Show and edit patterns"));
    for (QWidget* text : {static_cast<QWidget*>(m_title), static_cast<QWidget*>(m_hint)})
        text->setToolTip(headerHelp);
    m_title->setCursor(m_canEdit ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_hint->setCursor(m_canEdit ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void DetectorRow::turnChevron(qreal angle)
{
    m_chevronAngle = angle;
    // Turned inside a canvas of its own size, so the button's icon keeps its place while it turns.
    const qreal ratio = devicePixelRatioF();
    const QPixmap chevron = Symbols::pixmap(QStringLiteral("chevron.right"), QSize(chevronSize, chevronSize),
                                            SystemColors::secondary(palette()), ratio);
    QPixmap turned(chevron.size());
    turned.setDevicePixelRatio(ratio);
    turned.fill(Qt::transparent);
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre(chevronSize / 2.0, chevronSize / 2.0);
    painter.translate(centre);
    painter.rotate(angle);
    painter.translate(-centre);
    painter.drawPixmap(QRectF(0, 0, chevronSize, chevronSize), chevron, QRectF(chevron.rect()));
    painter.end();
    m_expand->setIcon(QIcon(turned));
}

void DetectorRow::updateEditor()
{
    if (isOpen() == (m_editor != nullptr))
        return;
    if (!isOpen()) {
        // Closing forgets the rows (opening again builds them afresh from the stored list); the
        // closed editor fades out on its way.
        PatternEditor* closed = std::exchange(m_editor, nullptr);
        closed->setEnabled(false);
        SpringAnimation::fade(closed, SpringAnimation::Fade::outAndDelete, rowResponse);
        return;
    }
    m_editor = new PatternEditor(m_engine, m_rule, this);
    m_editor->setContentsMargins(editorLeading, editorTop, 0, 0);
    m_layout->addWidget(m_editor);
    SpringAnimation::fade(m_editor, SpringAnimation::Fade::in, rowResponse);
}

bool DetectorRow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && m_canEdit) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* text = qobject_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && text && text->rect().contains(mouse->position().toPoint())) {
            setExpanded(!m_isExpanded);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DetectorRow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        updateChevron();
}
