#pragma once

// The right side of the Setup window, where the user sees protection work before trusting it. It
// shows the fake terminal; "Take Test Shot" renders it to an image, has the engine run the real
// recognizer and the real pipeline on that image off the GUI thread (the engine records it in the
// Journal as "Test shot"), and plays the answer back: a short white flash, a cover box growing in
// over each secret in the user's cover colour, the findings as chips with the last box, then the
// clean image the engine made fading in over the boxes. The line under the title tells how many
// secrets were blacked out and how long reading and covering took.
//
// A new run starts from a clean state at once; whatever an earlier run still had to play back is
// dropped, so the two never mix.

#include "detection/RedactionResult.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class DemoTerminal;
class FindingChips;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVariantAnimation;
class ShieldEngine;
class TestShotCanvas;

class TestShotStage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int padding = 28;
    static constexpr int spacing = 18;
    static constexpr int headerHeight = 44;
    static constexpr int stageMaximumWidth = 420;
    static constexpr int outputHeight = 56;

    // The steps of the playback, in milliseconds.
    struct Timing
    {
        int flashRise = 80;
        int flashHold = 90;
        int flashFall = 350;
        int firstBoxDelay = 120;
        int boxInterval = 70;
        int outputDelay = 260;
        int outputFade = 350;
    };

    // Renders the fake terminal as the test shot's image; runs off the GUI thread.
    using Renderer = std::function<QImage()>;

    explicit TestShotStage(ShieldEngine& engine, QWidget* parent = nullptr);
    ~TestShotStage() override;

    // One test shot; the button starts it.
    void run();

    // For tests: another renderer (one that fails), or shorter steps.
    void setRenderer(Renderer renderer) { m_renderer = std::move(renderer); }
    void setTiming(const Timing& timing) { m_timing = timing; }

    bool isRunning() const { return m_isRunning; }
    const std::optional<RedactionResult>& result() const { return m_result; }
    const QImage& sample() const;
    int revealedBoxes() const { return m_revealedBoxes; }
    bool showsOutput() const { return m_showsOutput; }
    // The line under the title for the state now.
    QString subtitle() const;

    QLabel* titleLabel() const { return m_title; }
    QLabel* subtitleLabel() const { return m_subtitle; }
    DemoTerminal* terminal() const { return m_terminal; }
    TestShotCanvas* canvas() const { return m_canvas; }
    FindingChips* chips() const { return m_chips; }
    QPushButton* button() const { return m_button; }

    // The fake terminal as the engine sees it: 420 points wide at scale 2.
    static QImage renderTerminal();

Q_SIGNALS:
    // The playback of a run has ended (the clean image shown), or the run ended without a result.
    void runFinished();

private:
    void startFlash();
    void detected(quint64 run, const std::optional<RedactionResult>& result);
    void revealBox(quint64 run, int index);
    void showOutput(quint64 run, int milliseconds);
    void updateTexts();
    // `reducedMilliseconds`: the reduced form's one ease-in-out; 0: the chips' own transition.
    void updateChips(int reducedMilliseconds = 0);
    // Runs `step` after `ms` unless a newer run has started meanwhile.
    void after(int ms, quint64 run, std::function<void()> step);

    ShieldEngine& m_engine;
    Renderer m_renderer;
    Timing m_timing;
    std::optional<RedactionResult> m_result;
    int m_revealedBoxes = 0;
    bool m_isRunning = false;
    bool m_showsOutput = false;
    // Each run is numbered; the steps of an older one are dropped.
    quint64 m_run = 0;

    QLabel* m_title;
    QLabel* m_subtitle;
    QStackedWidget* m_stage;
    DemoTerminal* m_terminal;
    TestShotCanvas* m_canvas;
    QWidget* m_output;
    FindingChips* m_chips;
    QPushButton* m_button;
    QPointer<QVariantAnimation> m_flash;
    QPointer<QVariantAnimation> m_outputFade;
};
