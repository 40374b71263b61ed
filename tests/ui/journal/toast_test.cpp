// The Journal's toasts: one at a time, each gone a fixed time after it was posted unless it shows
// progress, a newer one replacing an older at once; the capsule and the drop overlay take no clicks.

#include "harness/WindowGrabs.h"
#include "ui/journal/DropOverlay.h"
#include "ui/journal/ToastOverlay.h"
#include "ui/journal/ToastView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Short enough to keep the tests quick, long enough to tell the posting times apart.
constexpr int dismissDelay = 600;

// A window-sized surface with a button under the overlay, as the list lies under the toasts.
struct Surface
{
    Surface()
    {
        window.resize(600, 400);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(button);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        overlay = new ToastOverlay(&window);
        overlay->setGeometry(window.rect());
        overlay->setDismissDelay(dismissDelay);
        window.show();
    }

    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("Underneath"));
    ToastOverlay* overlay = nullptr;
};

// Waits until the overlay's toast is dismissed and returns the clock's reading at that moment (taken
// when it happened, not when the wait noticed), or -1 when it stayed.
qint64 whenGone(ToastOverlay& overlay, const QElapsedTimer& clock)
{
    qint64 gone = -1;
    const QMetaObject::Connection connection = QObject::connect(&overlay, &ToastOverlay::toastChanged, [&] {
        if (!overlay.toast() && gone < 0)
            gone = clock.elapsed();
    });
    (void)QTest::qWaitFor([&] { return gone >= 0; }, 20 * dismissDelay);
    QObject::disconnect(connection);
    return gone;
}

} // namespace

TEST(ToastOverlayTest, ANewerToastReplacesTheOlderAndKeepsItsOwnTime)
{
    Surface surface;
    QElapsedTimer clock;
    clock.start();
    const Toast first = Toast::make(QStringLiteral("First"), Toast::Tone::clean);
    surface.overlay->post(first);
    QTest::qWait(dismissDelay / 3);
    const Toast second = Toast::make(QStringLiteral("Second"), Toast::Tone::success);
    const qint64 secondPosted = clock.elapsed();
    surface.overlay->post(second);
    ASSERT_TRUE(surface.overlay->toast());
    EXPECT_EQ(surface.overlay->toast()->id, second.id);
    EXPECT_EQ(surface.overlay->view()->toast().message, QStringLiteral("Second"));

    // The first toast's timer runs out first and must leave the second alone: the second goes no
    // sooner than its own time after it was posted, however late the timers run.
    const qint64 gone = whenGone(*surface.overlay, clock);
    ASSERT_GE(gone, 0);
    EXPECT_GE(gone - secondPosted, dismissDelay - 20) << "the first toast's timer removed the second";
}

TEST(ToastOverlayTest, ProgressStaysUntilTheSummaryReplacesIt)
{
    Surface surface;
    surface.overlay->post(Toast::make(QStringLiteral("Checking 3 images..."), Toast::Tone::progress));
    QTest::qWait(dismissDelay + 200);
    ASSERT_TRUE(surface.overlay->toast());
    EXPECT_EQ(surface.overlay->toast()->tone, Toast::Tone::progress);

    surface.overlay->post(
        Toast::make(QStringLiteral("Blacked out 3 secrets in 3 images"), Toast::Tone::success));
    EXPECT_EQ(surface.overlay->toast()->tone, Toast::Tone::success);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !surface.overlay->toast(); }, 2 * dismissDelay));
}

TEST(ToastOverlayTest, TheSameWordsAgainAreANewToastWithANewTime)
{
    Surface surface;
    const QString words = QStringLiteral("That's already in the Journal.");
    surface.overlay->post(Toast::make(words, Toast::Tone::clean));
    ToastView* firstView = surface.overlay->view();
    QTest::qWait(dismissDelay / 2);
    const Toast again = Toast::make(words, Toast::Tone::clean);
    QElapsedTimer sinceAgain;
    sinceAgain.start();
    surface.overlay->post(again);
    EXPECT_NE(surface.overlay->view(), firstView) << "a new toast shows as a new arrival";
    ASSERT_TRUE(surface.overlay->toast());
    EXPECT_EQ(surface.overlay->toast()->id, again.id);
    // It goes no sooner than its own time after it was posted, however late the timers run.
    const qint64 gone = whenGone(*surface.overlay, sinceAgain);
    ASSERT_GE(gone, 0);
    EXPECT_GE(gone, dismissDelay - 20) << "the earlier post's timer ended the new toast";
}

TEST(ToastOverlayTest, TheToastSitsAtTheBottomCentreAndTakesNoClicks)
{
    Surface surface;
    surface.overlay->post(
        Toast::make(QStringLiteral("Removed 2 screenshots whose files were deleted"), Toast::Tone::warning));
    ToastView* view = surface.overlay->view();
    // Once the spring has settled.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return view->geometry().bottom() == surface.overlay->height() - 1 - ToastOverlay::bottomPadding;
    }));
    EXPECT_NEAR(view->geometry().center().x(), surface.overlay->width() / 2, 1);
    EXPECT_EQ(surface.window.childAt(view->geometry().center()), surface.button);
    UiTest::grab(surface.window, QStringLiteral("toast-warning"));
}

TEST(ToastViewTest, ALongMessageIsCutAfterTheSecondLine)
{
    const QString longMessage = QStringLiteral(
        "Blacked out 12 secrets in 7 images · 4 images had nothing to hide · couldn't read "
        "a-very-long-file-name-of-a-screenshot-taken-yesterday-evening.png and a good deal more");
    ToastView view(Toast::make(longMessage, Toast::Tone::success));
    const QString shown = view.shownText();
    EXPECT_EQ(shown.count(QLatin1Char('\n')), 1) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();

    ToastView shortView(Toast::make(QStringLiteral("No secrets found in a.png"), Toast::Tone::clean));
    EXPECT_EQ(shortView.shownText(), QStringLiteral("No secrets found in a.png"));
}

TEST(ToastViewTest, EachToneAsItLooks)
{
    const struct
    {
        Toast::Tone tone;
        const char* name;
        const char* message;
    } cases[] = {
        {Toast::Tone::progress, "progress", "Checking 3 images..."},
        {Toast::Tone::success, "success", "Blacked out 3 secrets in 2 images · 1 image had nothing to hide"},
        {Toast::Tone::clean, "clean", "No secrets found in a.png"},
        {Toast::Tone::warning, "warning",
         "Only PNG, JPEG, HEIC, TIFF, GIF, BMP and WebP images can be redacted. Another sentence to make it "
         "wrap onto a second line and then some more words to cut."},
    };
    for (const auto& c : cases) {
        QWidget frame;
        frame.resize(520, 90);
        auto* overlay = new ToastOverlay(&frame);
        overlay->setGeometry(frame.rect());
        overlay->post(Toast::make(QString::fromUtf8(c.message), c.tone));
        frame.show();
        // Once it has come in: the whole capsule inside the frame, its words shown in its tone.
        ASSERT_TRUE(QTest::qWaitFor([&] { return overlay->view()->y() + overlay->view()->height() <= 74; }));
        EXPECT_GE(overlay->view()->y(), 0);
        EXPECT_EQ(overlay->view()->toast().tone, c.tone);
        EXPECT_FALSE(overlay->view()->shownText().isEmpty());
        UiTest::grab(frame, QStringLiteral("toast-%1").arg(QLatin1String(c.name)));
    }
}

TEST(DropOverlayTest, ItInvitesTheDropAndLetsItThrough)
{
    QWidget window;
    window.resize(640, 440);
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("Underneath"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(button);
    auto* overlay = new DropOverlay(&window);
    overlay->setGeometry(window.rect());
    window.show();
    EXPECT_EQ(window.childAt(window.rect().center()), button);
    button->hide();
    UiTest::grab(window, QStringLiteral("drop-overlay"));
}

TEST(DropOverlayTest, InGerman)
{
    UiTest::ScopedLanguage german(QStringLiteral("de"));
    QWidget window;
    window.resize(420, 300);
    auto* overlay = new DropOverlay(&window);
    overlay->setGeometry(window.rect());
    UiTest::grab(window, QStringLiteral("drop-overlay-de"));
    // The invitation is in German.
    const QString title = QCoreApplication::translate("DropOverlay", "Drop images to redact them");
    EXPECT_NE(title, QStringLiteral("Drop images to redact them"));
    QStringList shown;
    for (const QLabel* label : overlay->findChildren<QLabel*>())
        shown << label->text();
    EXPECT_TRUE(shown.contains(title)) << shown.join(u" | ").toStdString();
}
