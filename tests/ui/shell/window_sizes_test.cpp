// Every window as it opens, and at the sizes where its layout changes, in English and in German
// (the longest texts): each push button's text keeps its margin to the frame and no control is cut
// off by the window's edge. Each is grabbed in light and dark, for a person to look at; the
// Journal, whose own test checks its layout, is grabbed here with entries in both layouts too.

#include "harness/EngineHarness.h"
#include "harness/MotionSwitch.h"
#include "harness/WindowChecks.h"
#include "harness/WindowGrabs.h"
#include "ui/journal/JournalSelection.h"
#include "ui/journal/JournalWindow.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/preview/ZoomCanvas.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/setup/SetupWindow.h"
#include "ui/shell/WindowAccounting.h"
#include "ui/shell/WindowRouter.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

class WindowSizesTest : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        harness.recognizer->setLines(secretLines());
        harness.makeEngine();
        router = std::make_unique<WindowRouter>(harness.engine(), accounting);
        if (QString::fromLatin1(GetParam()) != u"en"_s) {
            language = std::make_unique<UiTest::ScopedLanguage>(QString::fromLatin1(GetParam()));
            ASSERT_TRUE(language->isLoaded());
        }
    }

    void TearDown() override
    {
        router.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* open(AppWindow which, const std::optional<QUuid>& entry = std::nullopt)
    {
        QWidget* window = router->open(which, entry);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }

    // Checks the window at its size now, then grabs it under `name` (plus the language).
    void checkAndGrab(QWidget& window, const QString& name)
    {
        SCOPED_TRACE(name.toStdString());
        QCoreApplication::processEvents();
        UiTest::expectTextButtonsFit(window);
        UiTest::expectControlsInside(window);
        const QString suffix = QString::fromLatin1(GetParam()) == u"en"_s ? QString() : u"-"_s + GetParam();
        UiTest::grab(window, name + suffix);
    }

    static bool closeAndWait(QWidget* widget)
    {
        QPointer<QWidget> window(widget);
        window->close();
        return QTest::qWaitFor([&] { return window.isNull(); });
    }

    EngineHarness harness;
    WindowAccounting accounting;
    std::unique_ptr<WindowRouter> router;
    std::unique_ptr<UiTest::ScopedLanguage> language;
};

TEST_P(WindowSizesTest, SettingsEveryPaneAtTheDefaultTheSmallestAndAWideSize)
{
    const struct
    {
        const char* name;
        QSize size;
    } sizes[] = {
        {"default", SettingsWindow::defaultSize},
        // The split view's minimum.
        {"smallest", QSize(660, 440)},
        // Wide enough that the panes' column stops growing at 704 and centres.
        {"wide", QSize(1100, 700)},
    };
    auto* settings = qobject_cast<SettingsWindow*>(open(AppWindow::settings));
    ASSERT_NE(settings, nullptr);
    for (const auto& size : sizes) {
        settings->resize(size.size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return settings->size() == size.size; }));
        for (const SettingsPane pane : allSettingsPanes()) {
            settings->setPane(pane);
            checkAndGrab(*settings, u"sized-settings-%1-%2"_s.arg(rawValue(pane), QLatin1String(size.name)));
        }
    }
    ASSERT_TRUE(closeAndWait(settings));
}

TEST_P(WindowSizesTest, SetupAtItsContentsSize)
{
    QWidget* setup = open(AppWindow::setup);
    checkAndGrab(*setup, u"sized-setup"_s);
    ASSERT_TRUE(closeAndWait(setup));
}

TEST_P(WindowSizesTest, PreviewOfAnOriginalAtTheDefaultAndTheSmallestSize)
{
    // The banner over the original springs in; with motion reduced it is in place for the grab.
    const MotionSwitch reduced(true);
    const JournalEntry entry = harness.catchFile(u"Screenshot 1.png"_s, encode(screenshot(), "PNG"));
    auto* preview = qobject_cast<PreviewWindow*>(open(AppWindow::viewer, entry.id));
    ASSERT_NE(preview, nullptr);
    preview->setVersion(ViewerVersion::original);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return preview->canvas().image() == preview->loadedImage(ViewerVersion::original); }));
    ASSERT_TRUE(preview->showsOriginalBanner());
    checkAndGrab(*preview, u"sized-preview-original"_s);
    // The content's minimum: the window cannot be made smaller.
    preview->resize(480, 360);
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->width() <= 560; }));
    checkAndGrab(*preview, u"sized-preview-original-smallest"_s);
    ASSERT_TRUE(closeAndWait(preview));
}

TEST_P(WindowSizesTest, JournalWithEntriesInBothLayoutsAtItsDefaultSize)
{
    QList<QUuid> ids;
    for (int i = 0; i < 3; ++i)
        ids.append(harness.catchFile(u"Screenshot %1.png"_s.arg(i), encode(screenshot(), "PNG")).id);
    auto* journal = qobject_cast<JournalWindow*>(open(AppWindow::journal));
    ASSERT_NE(journal, nullptr);
    journal->selection().setSelection({ids.first()});
    for (const JournalLayout layout : {JournalLayout::grid, JournalLayout::list}) {
        journal->setJournalLayout(layout);
        QCoreApplication::processEvents();
        const QString suffix = QString::fromLatin1(GetParam()) == u"en"_s ? QString() : u"-"_s + GetParam();
        UiTest::grab(*journal,
                     u"sized-journal-%1"_s.arg(layout == JournalLayout::grid ? u"grid"_s : u"list"_s) +
                         suffix);
    }
    ASSERT_TRUE(closeAndWait(journal));
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowSizesTest, ::testing::Values("en", "de"));

} // namespace
