#include "ui/setup/TestShotStage.h"

#include "core/Continuation.h"
#include "engine/ShieldEngine.h"
#include "stores/Preferences.h"
#include "ui/UiLog.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/setup/TestShotCanvas.h"
#include "ui/shared/DemoTerminal.h"
#include "ui/shared/FindingChips.h"
#include "ui/shared/SpringAnimation.h"
#include "ui/shared/TransitionEffect.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/ReducedMotion.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int headerSpacing = 4;
constexpr int buttonPadding = 6;
constexpr int buttonMinimumHeight = 30;
constexpr int buttonSymbolSize = 16;
// The spring each box grows with.
constexpr double boxResponse = 0.32;
// With reduced motion, the one ease-in-out that shows the boxes, the chips and the clean image.
constexpr int reducedRevealMs = 250;

} // namespace

TestShotStage::TestShotStage(ShieldEngine& engine, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_renderer(&TestShotStage::renderTerminal),
      m_title(new QLabel(tr("Try it on a fake .env file"), this)),
      m_subtitle(new ToneLabel(ToneLabel::Tone::secondary, this)), m_stage(new QStackedWidget(this)),
      m_terminal(new DemoTerminal), m_canvas(new TestShotCanvas), m_output(new QWidget(this)),
      m_chips(new FindingChips(m_output)), m_button(new QPushButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(spacing);
    layout->addStretch(1);

    auto* header = new QWidget(this);
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(headerSpacing);
    m_title->setFont(PanelFonts::headline(font()));
    m_title->setAlignment(Qt::AlignCenter);
    m_subtitle->setFont(PanelFonts::callout(font()));
    m_subtitle->setAlignment(Qt::AlignCenter);
    m_subtitle->setWordWrap(true);
    headerLayout->addWidget(m_title);
    headerLayout->addWidget(m_subtitle);
    headerLayout->addStretch(1);
    // Room for a count line that wraps (German does), so that the card never moves as it changes.
    header->setMinimumHeight(std::max(headerHeight, QFontMetrics(m_title->font()).height() + headerSpacing +
                                                        2 * QFontMetrics(m_subtitle->font()).lineSpacing()));
    layout->addWidget(header);

    m_stage->addWidget(m_terminal);
    m_stage->addWidget(m_canvas);
    const QSize stageSize(stageMaximumWidth, qRound(DemoTerminal::cardHeight()));
    m_stage->setFixedSize(stageSize);
    layout->addWidget(m_stage, 0, Qt::AlignHCenter);

    m_output->setFixedSize(stageMaximumWidth, outputHeight);
    auto* outputLayout = new QVBoxLayout(m_output);
    outputLayout->setContentsMargins(0, 0, 0, 0);
    outputLayout->addWidget(m_chips);
    outputLayout->addStretch(1);
    m_chips->hide();
    layout->addWidget(m_output, 0, Qt::AlignHCenter);

    m_button->setIcon(Symbols::icon(QStringLiteral("camera.viewfinder")));
    m_button->setIconSize(QSize(buttonSymbolSize, buttonSymbolSize));
    m_button->setMinimumHeight(buttonMinimumHeight);
    m_button->setToolTip(tr("Run the real detector on this fake terminal. Nothing leaves your computer."));
    m_button->setAccessibleDescription(m_button->toolTip());
    connect(m_button, &QPushButton::clicked, this, &TestShotStage::run);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    updateTexts();
}

TestShotStage::~TestShotStage() = default;

QImage TestShotStage::renderTerminal()
{
    return DemoTerminal::renderToImage(DemoTerminal::designWidth, DemoTerminal::designScale);
}

const QImage& TestShotStage::sample() const
{
    return m_canvas->sample();
}

void TestShotStage::run()
{
    if (m_isRunning)
        return;
    const quint64 run = ++m_run;
    m_isRunning = true;
    m_result.reset();
    m_revealedBoxes = 0;
    m_showsOutput = false;
    if (m_outputFade)
        m_outputFade->stop();
    m_canvas->setFindings(std::nullopt, {}, {});
    m_canvas->setCleanImage(std::nullopt);
    m_canvas->setOutputOpacity(0);
    updateChips();
    updateTexts();

    // The card is drawn off the GUI thread like everything else that makes pictures here.
    Continuation::then(this, QtConcurrent::run(m_renderer), [this, run](const QImage& image) {
        if (run != m_run)
            return;
        if (image.isNull()) {
            qCWarning(lcUi) << "The fake terminal could not be rendered; the test shot is skipped";
            m_isRunning = false;
            updateTexts();
            Q_EMIT runFinished();
            return;
        }
        m_canvas->setSample(image);
        m_stage->setCurrentWidget(m_canvas);
        // With reduced motion there is no flash, and nothing to wait for after it.
        const bool reduced = ReducedMotion::isOn();
        if (!reduced)
            startFlash();
        after(reduced ? 0 : m_timing.flashHold, run, [this, run, image] {
            Continuation::then(
                this, m_engine.runTestShot(image), [this, run](const std::optional<TestShotResult>& answer) {
                    if (run != m_run)
                        return;
                    detected(run, answer ? std::optional<RedactionResult>(answer->result) : std::nullopt);
                });
        });
    });
}

void TestShotStage::startFlash()
{
    if (m_flash)
        m_flash->stop();
    auto* rise = new QVariantAnimation(this);
    m_flash = rise;
    rise->setDuration(m_timing.flashRise);
    rise->setEasingCurve(QEasingCurve::OutCubic);
    rise->setStartValue(m_canvas->flash());
    rise->setEndValue(TestShotCanvas::flashOpacity);
    connect(rise, &QVariantAnimation::valueChanged, m_canvas,
            [this](const QVariant& value) { m_canvas->setFlash(value.toDouble()); });
    rise->start(QAbstractAnimation::DeleteWhenStopped);
    // The fall starts a little after the rise began, whether or not the rise has ended.
    QTimer::singleShot(m_timing.flashHold, this, [this] {
        if (m_flash)
            m_flash->stop();
        auto* fall = new QVariantAnimation(this);
        m_flash = fall;
        fall->setDuration(m_timing.flashFall);
        fall->setEasingCurve(QEasingCurve::OutCubic);
        fall->setStartValue(m_canvas->flash());
        fall->setEndValue(0.0);
        connect(fall, &QVariantAnimation::valueChanged, m_canvas,
                [this](const QVariant& value) { m_canvas->setFlash(value.toDouble()); });
        fall->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

void TestShotStage::detected(quint64 run, const std::optional<RedactionResult>& result)
{
    m_isRunning = false;
    if (!result) {
        qCWarning(lcUi) << "The test shot's redaction failed; nothing to show";
        updateTexts();
        Q_EMIT runFinished();
        return;
    }
    m_result = result;
    m_canvas->setFindings(result->findings, result->pixelSize, m_engine.preferences().redactionStyle());
    m_canvas->setCleanImage(result->redactedImage);
    updateTexts();
    if (ReducedMotion::isOn()) {
        // Reduced motion: one short ease-in-out shows every box, the chips and the clean image
        // together; the boxes are not seen, their layer fading out in that same animation.
        m_revealedBoxes = int(result->findings.size());
        for (int i = 0; i < m_revealedBoxes; ++i)
            m_canvas->setBoxProgress(i, 1.0);
        updateChips(reducedRevealMs);
        showOutput(run, reducedRevealMs);
        return;
    }
    if (result->findings.isEmpty()) {
        after(m_timing.outputDelay, run, [this, run] { showOutput(run, m_timing.outputFade); });
        return;
    }
    after(m_timing.firstBoxDelay, run, [this, run] { revealBox(run, 0); });
}

void TestShotStage::revealBox(quint64 run, int index)
{
    m_revealedBoxes = index + 1;
    auto* grow = new SpringAnimation(m_canvas, boxResponse);
    connect(grow, &QVariantAnimation::valueChanged, m_canvas,
            [this, index](const QVariant& value) { m_canvas->setBoxProgress(index, value.toDouble()); });
    grow->setEndValue(0.0);
    grow->animateTo(1.0);
    connect(grow, &QAbstractAnimation::finished, grow, &QObject::deleteLater);
    // The chips come with the last box.
    updateChips();
    if (m_revealedBoxes < m_result->findings.size())
        after(m_timing.boxInterval, run, [this, run, index] { revealBox(run, index + 1); });
    else
        after(m_timing.outputDelay, run, [this, run] { showOutput(run, m_timing.outputFade); });
}

void TestShotStage::showOutput(quint64 run, int milliseconds)
{
    m_showsOutput = true;
    auto* fade = new QVariantAnimation(this);
    m_outputFade = fade;
    fade->setDuration(milliseconds);
    fade->setEasingCurve(QEasingCurve::InOutCubic);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    connect(fade, &QVariantAnimation::valueChanged, m_canvas,
            [this](const QVariant& value) { m_canvas->setOutputOpacity(value.toDouble()); });
    connect(fade, &QAbstractAnimation::finished, this, [this, run] {
        if (run == m_run)
            Q_EMIT runFinished();
    });
    // Started as it is with reduced motion too: this fade is the reduced form's one animation.
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void TestShotStage::after(int ms, quint64 run, std::function<void()> step)
{
    QTimer::singleShot(ms, this, [this, run, step = std::move(step)] {
        if (run == m_run)
            step();
    });
}

QString TestShotStage::subtitle() const
{
    if (m_isRunning)
        return tr("Reading the text on-device...");
    if (m_result) {
        const qsizetype count = Finding::secretCount(m_result->findings);
        const QString milliseconds = QLocale().toString(m_result->durationMs);
        if (count == 1)
            return tr("1 secret blacked out in %1 ms. This is exactly what your clipboard gets.")
                .arg(milliseconds);
        return tr("%1 secrets blacked out in %2 ms. This is exactly what your clipboard gets.")
            .arg(QLocale().toString(count), milliseconds);
    }
    return tr("These keys are made up. Nothing leaves your computer.");
}

void TestShotStage::updateTexts()
{
    SpringAnimation::setText(m_subtitle, subtitle());
    m_button->setText(m_result ? tr("Run Again") : tr("Take Test Shot"));
    m_button->setAccessibleName(m_button->text());
    m_button->setEnabled(!m_isRunning);
    // A little wider than its label, as a large button is.
    m_button->setMinimumWidth(0);
    m_button->setMinimumWidth(m_button->sizeHint().width() + 2 * buttonPadding);
}

void TestShotStage::updateChips(int reducedMilliseconds)
{
    const bool shown =
        m_result && !m_result->findings.isEmpty() && m_revealedBoxes >= m_result->findings.size();
    if (!shown) {
        m_chips->setGraphicsEffect(nullptr);
        m_chips->hide();
        m_chips->setFindings({});
        return;
    }
    m_chips->setFindings(m_result->findings);
    m_chips->show();
    // The chips arrive from the bottom edge, fading in.
    const TransitionEffect::Away below{
        .opacity = 0.0, .scale = 1.0, .offset = QPointF(0, m_chips->sizeHint().height())};
    if (!reducedMilliseconds) {
        TransitionEffect::enter(m_chips, below);
        return;
    }
    // With reduced motion they come in the one ease-in-out that brings the clean image.
    auto* effect = new TransitionEffect(below, m_chips);
    effect->setProgress(0.0);
    m_chips->setGraphicsEffect(effect);
    auto* arrival = new QVariantAnimation(m_chips);
    arrival->setDuration(reducedMilliseconds);
    arrival->setEasingCurve(QEasingCurve::InOutCubic);
    arrival->setStartValue(0.0);
    arrival->setEndValue(1.0);
    connect(arrival, &QVariantAnimation::valueChanged, effect,
            [effect](const QVariant& value) { effect->setProgress(value.toDouble()); });
    connect(arrival, &QAbstractAnimation::finished, effect, [this, effect] {
        if (m_chips->graphicsEffect() == effect)
            m_chips->setGraphicsEffect(nullptr);
    });
    arrival->start(QAbstractAnimation::DeleteWhenStopped);
}
