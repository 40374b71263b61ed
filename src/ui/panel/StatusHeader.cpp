#include "ui/panel/StatusHeader.h"

#include "engine/ShieldEngine.h"
#include "stores/Preferences.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/ProtectionSwitch.h"
#include "ui/panel/ToneLabel.h"
#include "ui/shared/SpringAnimation.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/ReducedMotion.h"
#include "ui/theme/SystemColors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int textSpacing = 2;
// One breath of the symbol while an image is being checked.
constexpr int pulseMilliseconds = 1000;
constexpr double pulseLowest = 0.35;

} // namespace

StatusHeader::StatusHeader(ShieldEngine& engine, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_replace(new SpringAnimation(this)),
      m_pulse(new QVariantAnimation(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    // The symbol is painted into this room; it only decorates what the title says.
    row->addSpacing(iconWidth);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(textSpacing);
    m_title = new QLabel(this);
    m_title->setFont(PanelFonts::headline(font()));
    m_subtitle = new ToneLabel(ToneLabel::Tone::secondary, this);
    m_subtitle->setFont(PanelFonts::subheadline(font()));
    m_subtitle->setWordWrap(true);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    row->addLayout(texts, 1);
    row->addSpacing(minimumGap);

    m_switch = new ProtectionSwitch(this);
    row->addWidget(m_switch, 0, Qt::AlignVCenter);
    // Toggled, not clicked: a screen reader's toggle action turns the switch without a click.
    connect(m_switch, &QCheckBox::toggled, this,
            [this](bool on) { m_engine.preferences().setIsPaused(!on); });

    connect(m_replace, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_replaceProgress = value.toDouble();
        update();
    });
    m_pulse->setDuration(pulseMilliseconds);
    m_pulse->setKeyValueAt(0.0, 1.0);
    m_pulse->setKeyValueAt(0.5, pulseLowest);
    m_pulse->setKeyValueAt(1.0, 1.0);
    m_pulse->setEasingCurve(QEasingCurve::InOutSine);
    m_pulse->setLoopCount(-1);
    connect(m_pulse, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_pulseOpacity = value.toDouble();
        update();
    });

    connect(&m_engine, &ShieldEngine::protectionLevelChanged, this, &StatusHeader::refresh);
    connect(&m_engine, &ShieldEngine::activeScansChanged, this, &StatusHeader::refresh);
    connect(&m_engine.preferences(), &Preferences::isPausedChanged, this, &StatusHeader::refresh);
    refresh();
}

QString StatusHeader::subtitle(ProtectionLevel level, int activeScans, int openCapturePathCount)
{
    if (activeScans > 0)
        return tr("Checking a new image...");
    switch (level) {
    case ProtectionLevel::paused:
        return tr("Screenshots aren't checked");
    case ProtectionLevel::full:
        return tr("All capture paths guarded");
    case ProtectionLevel::partial:
        break;
    }
    if (openCapturePathCount == 1)
        return tr("1 capture path open");
    return tr("%1 capture paths open").arg(QLocale().toString(openCapturePathCount));
}

QString StatusHeader::symbolName(ProtectionLevel level)
{
    switch (level) {
    case ProtectionLevel::full:
        return u"checkmark.shield.fill"_s;
    case ProtectionLevel::partial:
        return u"exclamationmark.shield.fill"_s;
    case ProtectionLevel::paused:
        break;
    }
    return u"pause.circle.fill"_s;
}

QColor StatusHeader::symbolColor(ProtectionLevel level, const QPalette& palette)
{
    switch (level) {
    case ProtectionLevel::full:
        return SystemColors::green(palette);
    case ProtectionLevel::partial:
        return SystemColors::orange(palette);
    case ProtectionLevel::paused:
        break;
    }
    return SystemColors::secondary(palette);
}

bool StatusHeader::isPulsing() const
{
    return m_pulse->state() == QAbstractAnimation::Running;
}

void StatusHeader::refresh()
{
    const ProtectionLevel level = m_engine.protectionLevel();
    const int scans = m_engine.activeScans();
    const bool paused = m_engine.preferences().isPaused();

    const QString symbol = symbolName(level);
    if (symbol != m_symbol) {
        if (!m_symbol.isEmpty() && isVisible()) {
            m_previousSymbol = m_symbol;
            m_previousLevel = m_level;
            m_replaceProgress = 0.0;
            m_replace->stop();
            m_replace->setStartValue(0.0);
            m_replace->setEndValue(1.0);
            ReducedMotion::start(m_replace);
        }
        m_symbol = symbol;
    }
    m_level = level;

    // The title and subtitle change with an opacity transition on the header's spring.
    SpringAnimation::setText(m_title, title(level));
    SpringAnimation::setText(m_subtitle, subtitle(level, scans, m_engine.openCapturePathCount()));
    fitSubtitle();

    {
        // Showing the stored state is not the user switching.
        const QSignalBlocker quiet(m_switch);
        m_switch->setChecked(!paused);
    }
    m_switch->setToolTip(paused ? tr("Resume protection") : tr("Pause protection"));

    if (scans > 0 && m_pulse->state() != QAbstractAnimation::Running) {
        ReducedMotion::start(m_pulse);
    } else if (scans == 0 && m_pulse->state() == QAbstractAnimation::Running) {
        m_pulse->stop();
        m_pulseOpacity = 1.0;
    }
    update();
}

void StatusHeader::fitSubtitle()
{
    // Two lines at most: the label takes the height its lines need up to that, never more.
    const QFontMetrics metrics(m_subtitle->font());
    m_subtitle->setMaximumHeight(metrics.lineSpacing() * subtitleLines);
}

void StatusHeader::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_title->setFont(PanelFonts::headline(font()));
        m_subtitle->setFont(PanelFonts::subheadline(font()));
        fitSubtitle();
    }
}

void StatusHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double progress = std::clamp(m_replaceProgress, 0.0, 1.2);
    if (!m_previousSymbol.isEmpty() && progress < 1.0)
        drawSymbol(painter, m_previousSymbol, m_previousLevel, 1.0 - progress, 1.0 - 0.3 * progress);
    drawSymbol(painter, m_symbol, m_level, std::min(1.0, progress) * m_pulseOpacity, 0.7 + 0.3 * progress);
}

void StatusHeader::drawSymbol(QPainter& painter, const QString& name, ProtectionLevel level, qreal opacity,
                              qreal scale)
{
    if (opacity <= 0.0)
        return;
    const qreal side = iconPointSize;
    const QPixmap pixmap = Symbols::pixmap(name, QSize(iconPointSize, iconPointSize),
                                           symbolColor(level, palette()), devicePixelRatioF());
    const QPointF centre(iconWidth / 2.0, height() / 2.0);
    const qreal drawn = side * scale;
    painter.save();
    painter.setOpacity(opacity);
    painter.drawPixmap(QRectF(centre.x() - drawn / 2, centre.y() - drawn / 2, drawn, drawn), pixmap,
                       QRectF(pixmap.rect()));
    painter.restore();
}
