// Recognising the text of each image the Preview shows, off the GUI thread and once per image,
// and the context menu that turns a selection into a rule.

#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "ui/preview/LiveText.h"
#include "ui/preview/LiveTextOverlay.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFont>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace EngineTest;

namespace {

// A line 20 pixels per character, 30 high, with the recognizer's boxes for its letters.
OCRLine recognised(const QString& text, QPointF origin)
{
    QList<QRectF> boxes;
    for (qsizetype i = 0; i < text.size(); ++i)
        boxes.append(text.at(i).isSpace() ? QRectF()
                                          : QRectF(origin.x() + 20.0 * qreal(i), origin.y(), 18, 30));
    return OCRLine(text, QRectF(origin, QSizeF(20.0 * qreal(text.size()), 30)), boxes);
}

// Images told apart by their width: the fake recognizer answers each width with its own text.
QImage imageOfWidth(int width)
{
    QImage image(width, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QString textOfWidth(int width)
{
    return u"text of image "_qs + QString::number(width);
}

QStringList titles(const QMenu& menu)
{
    QStringList result;
    for (const QAction* action : menu.actions())
        result << (action->isSeparator() ? u"--"_qs : action->text());
    return result;
}

QAction* action(const QMenu& menu, const QString& title)
{
    for (QAction* candidate : menu.actions()) {
        if (candidate->text() == title)
            return candidate;
    }
    return nullptr;
}

class LiveTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.makeEngine();
        for (int width = 300; width < 300 + 12; ++width)
            harness.recognizer->setLines(width, {recognised(textOfWidth(width), {20, 20})});
        liveText = std::make_unique<LiveText>(harness.engine());
    }

    void TearDown() override
    {
        // Recognitions still held at the gate finish before the next test.
        harness.recognizer->openGate();
        EXPECT_TRUE(QTest::qWaitFor([&] { return harness.recognizer->waitingCount() == 0; }));
        settle(0);
    }

    LiveTextOverlay& overlay() { return *liveText->overlay(); }
    QString shownText() { return overlay().hasAnalysis() ? overlay().analysis()->text() : QString(); }

    // Loads the image and waits for its text to show.
    bool loadAndWait(const QImage& image)
    {
        liveText->load(image);
        return QTest::qWaitFor([&] { return !liveText->isAnalysing(); }) && overlay().hasAnalysis();
    }

    // The overlay showing "alpha beta gamma" with the given range selected.
    void select(TextRange range)
    {
        harness.recognizer->setLines(
            500, {recognised(u"alpha beta gamma"_qs, {20, 20}), recognised(u"second line"_qs, {20, 60})});
        ASSERT_TRUE(loadAndWait(imageOfWidth(500)));
        overlay().setSelection(range);
    }

    EngineHarness harness;
    std::unique_ptr<LiveText> liveText;
};

TEST_F(LiveTextTest, RecognisesOffTheGuiThreadThenShowsTheText)
{
    harness.recognizer->closeGate();
    const QImage image = imageOfWidth(300);
    liveText->load(image);
    // The GUI thread is free while the recognizer works; nothing is selectable yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.recognizer->waitingCount() == 1; }));
    EXPECT_TRUE(liveText->isAnalysing());
    EXPECT_FALSE(overlay().hasAnalysis());

    harness.recognizer->release(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlay().hasAnalysis(); }));
    EXPECT_EQ(shownText(), textOfWidth(300));
    EXPECT_FALSE(liveText->isAnalysing());
    EXPECT_TRUE(liveText->isCached(image.cacheKey()));
}

TEST_F(LiveTextTest, AnImageShownBeforeShowsItsTextAtOnceWithoutRecognisingAgain)
{
    const QImage first = imageOfWidth(300);
    const QImage second = imageOfWidth(301);
    ASSERT_TRUE(loadAndWait(first));
    const auto firstAnalysis = overlay().analysis();
    ASSERT_TRUE(loadAndWait(second));
    ASSERT_EQ(harness.recognizer->callCount(), 2);

    // Switching back, as between the two versions of an entry.
    liveText->load(first);
    EXPECT_FALSE(liveText->isAnalysing());
    EXPECT_EQ(overlay().analysis(), firstAnalysis);
    // A copy of the same image is the same image.
    liveText->load(QImage(second));
    EXPECT_EQ(shownText(), textOfWidth(301));
    settle(20);
    EXPECT_EQ(harness.recognizer->callCount(), 2);
}

TEST_F(LiveTextTest, ANewerLoadDropsTheOlderResult)
{
    harness.recognizer->closeGate();
    const QImage older = imageOfWidth(300);
    const QImage newer = imageOfWidth(301);
    // Each recognition reaches the gate before the next starts, so that their call numbers are known.
    liveText->load(older);
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.recognizer->waitingCount() == 1; }));
    liveText->load(newer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.recognizer->waitingCount() == 2; }));

    harness.recognizer->release(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlay().hasAnalysis(); }));
    EXPECT_EQ(shownText(), textOfWidth(301));
    // The older recognition ends later; its text never shows and is not kept.
    harness.recognizer->release(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.recognizer->waitingCount() == 0; }));
    settle(20);
    EXPECT_EQ(shownText(), textOfWidth(301));
    EXPECT_FALSE(liveText->isCached(older.cacheKey()));
    EXPECT_TRUE(liveText->isCached(newer.cacheKey()));

    // Loading the same image while it is recognised starts again and keeps only the newest.
    const QImage same = imageOfWidth(302);
    liveText->load(same);
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.recognizer->waitingCount() == 1; }));
    liveText->load(same);
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.recognizer->waitingCount() == 2; }));
    harness.recognizer->release(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.recognizer->waitingCount() == 1; }));
    settle(20);
    EXPECT_FALSE(overlay().hasAnalysis());
    harness.recognizer->release(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlay().hasAnalysis(); }));
    EXPECT_EQ(shownText(), textOfWidth(302));
}

TEST_F(LiveTextTest, LoadingNoImageClearsTheTextAndDropsARunningRecognition)
{
    ASSERT_TRUE(loadAndWait(imageOfWidth(300)));
    overlay().setSelection({0, 4});
    liveText->load({});
    EXPECT_FALSE(overlay().hasAnalysis());
    EXPECT_TRUE(overlay().selectedText().isEmpty());

    harness.recognizer->closeGate();
    liveText->load(imageOfWidth(301));
    liveText->load({});
    EXPECT_FALSE(liveText->isAnalysing());
    harness.recognizer->openGate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.recognizer->waitingCount() == 0; }));
    settle(20);
    EXPECT_FALSE(overlay().hasAnalysis());
}

TEST_F(LiveTextTest, AFailedRecognitionIsTriedAgainNextTime)
{
    const QImage image = imageOfWidth(300);
    harness.recognizer->setFailing(true);
    liveText->load(image);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !liveText->isAnalysing(); }));
    EXPECT_FALSE(overlay().hasAnalysis());
    EXPECT_FALSE(liveText->isCached(image.cacheKey()));

    harness.recognizer->setFailing(false);
    ASSERT_TRUE(loadAndWait(image));
    EXPECT_EQ(shownText(), textOfWidth(300));
    EXPECT_EQ(harness.recognizer->callCount(), 2);
}

TEST_F(LiveTextTest, OnlyTheMostRecentlyShownImagesAreKept)
{
    QList<QImage> images;
    for (int i = 0; i <= LiveText::cachedImageLimit; ++i)
        images << imageOfWidth(300 + i);
    for (int i = 0; i < LiveText::cachedImageLimit; ++i)
        ASSERT_TRUE(loadAndWait(images.at(i)));
    // Showing the first again makes it recent; the second is now the oldest and goes first.
    liveText->load(images.at(0));
    ASSERT_TRUE(loadAndWait(images.at(LiveText::cachedImageLimit)));
    EXPECT_TRUE(liveText->isCached(images.at(0).cacheKey()));
    EXPECT_FALSE(liveText->isCached(images.at(1).cacheKey()));
    for (int i = 2; i <= LiveText::cachedImageLimit; ++i)
        EXPECT_TRUE(liveText->isCached(images.at(i).cacheKey())) << i;

    const int calls = harness.recognizer->callCount();
    ASSERT_TRUE(loadAndWait(images.at(1)));
    EXPECT_EQ(harness.recognizer->callCount(), calls + 1);
}

TEST_F(LiveTextTest, TheMenuOffersRulesForTheTrimmedSelection)
{
    int prepared = 0;
    QStringList always;
    QStringList never;
    liveText->onContextMenu = [&] { ++prepared; };
    liveText->onAlwaysBlackOut = [&](const QString& text) { always << text; };
    liveText->onNeverBlackOut = [&](const QString& text) { never << text; };
    const QString alwaysTitle = u"Always Black Out Things Like This"_qs;
    const QString neverTitle = u"Never Black Out This"_qs;

    struct Case
    {
        const char* what;
        TextRange selection;
        QStringList titles;
        QString passed;
    };
    const Case cases[] = {
        {"a word with spaces around it", {5, 6}, {alwaysTitle, neverTitle, u"--"_qs, u"Copy"_qs}, u"beta"_qs},
        {"across lines", {11, 12}, {alwaysTitle, neverTitle, u"--"_qs, u"Copy"_qs}, u"gamma\nsecond"_qs},
        {"only a space", {5, 1}, {u"Copy"_qs}, {}},
        {"only the line feed", {16, 1}, {u"Copy"_qs}, {}},
        {"nothing", {0, 0}, {u"Copy"_qs}, {}},
    };
    select({0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        always.clear();
        never.clear();
        overlay().setSelection(c.selection);
        const int before = prepared;
        std::unique_ptr<QMenu> menu(liveText->contextMenu(nullptr));
        EXPECT_EQ(prepared, before + 1);
        EXPECT_EQ(titles(*menu), c.titles);
        EXPECT_EQ(action(*menu, u"Copy"_qs)->isEnabled(), c.selection.length > 0);
        if (c.passed.isEmpty())
            continue;
        action(*menu, alwaysTitle)->trigger();
        action(*menu, neverTitle)->trigger();
        EXPECT_EQ(always, QStringList{c.passed});
        EXPECT_EQ(never, QStringList{c.passed});
    }
}

TEST_F(LiveTextTest, MenuItemsKeepWhatWasSetWhenTheMenuWasMade)
{
    QString received;
    liveText->onAlwaysBlackOut = [&](const QString& text) { received = u"first: "_qs + text; };
    select({6, 4});
    std::unique_ptr<QMenu> menu(liveText->contextMenu(nullptr));
    // The window goes away meanwhile and the selection changes.
    liveText->onAlwaysBlackOut = nullptr;
    overlay().setSelection({0, 5});
    action(*menu, u"Always Black Out Things Like This"_qs)->trigger();
    EXPECT_EQ(received, u"first: beta"_qs);

    // Without the callbacks there are no rule items.
    std::unique_ptr<QMenu> bare(liveText->contextMenu(nullptr));
    EXPECT_EQ(action(*bare, u"Never Black Out This"_qs), nullptr);
    EXPECT_EQ(action(*bare, u"Always Black Out Things Like This"_qs), nullptr);
}

TEST_F(LiveTextTest, CopyingGoesThroughTheEngineAsItsOwnCopy)
{
    select({6, 4});
    std::unique_ptr<QMenu> menu(liveText->contextMenu(nullptr));
    action(*menu, u"Copy"_qs)->trigger();
    EXPECT_EQ(harness.clipboardData(u"text/plain"_qs), QByteArray("beta"));
}

TEST_F(LiveTextTest, ARightClickOnTextOpensTheMenu)
{
    liveText->onAlwaysBlackOut = [](const QString&) {};
    liveText->onNeverBlackOut = [](const QString&) {};
    QWidget canvas;
    canvas.resize(500, 200);
    overlay().setParent(&canvas);
    overlay().setGeometry(canvas.rect());
    overlay().show();
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    select({6, 4});

    // QTest hands the press straight to the widget; the context menu event that the window makes
    // of a right press on the desktop is sent here.
    const auto rightClick = [&](QPoint at) {
        QTest::mouseClick(&overlay(), Qt::RightButton, {}, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, overlay().mapToGlobal(at));
        QApplication::sendEvent(&overlay(), &event);
    };
    // Beside the text: no menu.
    rightClick(QPoint(450, 150));
    settle(20);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QSignalSpy requested(&overlay(), &QWidget::customContextMenuRequested);
    rightClick(QPoint(150, 35));
    EXPECT_EQ(requested.count(), 1);
    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_EQ(titles(*menu).first(), u"Always Black Out Things Like This"_qs);
    UiTest::grab(*menu, u"live_text_menu"_qs);
    menu->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isNull(); }));
}

TEST_F(LiveTextTest, TheMenuInGerman)
{
    UiTest::ScopedLanguage german(u"de"_qs);
    ASSERT_TRUE(german.isLoaded());
    liveText->onAlwaysBlackOut = [](const QString&) {};
    liveText->onNeverBlackOut = [](const QString&) {};
    select({6, 4});
    std::unique_ptr<QMenu> menu(liveText->contextMenu(nullptr));
    UiTest::grabOnce(*menu, u"live_text_menu-de"_qs);
}

TEST_F(LiveTextTest, GoingAwayWhileRecognitionRunsIsSafe)
{
    harness.recognizer->closeGate();
    {
        // The canvas, and with it the overlay, goes first.
        auto canvas = std::make_unique<QWidget>();
        overlay().setParent(canvas.get());
        liveText->load(imageOfWidth(300));
        ASSERT_TRUE(QTest::qWaitFor([&] { return harness.recognizer->waitingCount() == 1; }));
        canvas.reset();
        EXPECT_EQ(liveText->overlay(), nullptr);
        harness.recognizer->release(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !liveText->isAnalysing(); }));
    }
    // Then the whole window's state with a recognition still running.
    liveText = std::make_unique<LiveText>(harness.engine());
    QPointer<LiveTextOverlay> orphan = liveText->overlay();
    liveText->load(imageOfWidth(301));
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.recognizer->waitingCount() == 1; }));
    liveText.reset();
    EXPECT_TRUE(orphan.isNull());
    harness.recognizer->release(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.recognizer->waitingCount() == 0; }));
    settle(20);
}

// The real recognizer on a picture drawn now: the boxes of the words it reads lie on the words as
// they were drawn, so a selection covers what the user sees.
TEST(LiveTextTesseractTest, WordBoxesLieOnTheDrawnWords)
{
    EngineHarness harness;
    ShieldEngine::Dependencies dependencies = harness.dependencies();
    dependencies.recognizer = TextRecognizer::standard();
    ShieldEngine& engine = harness.makeEngine(std::move(dependencies));

    const QStringList words{u"Quarterly"_qs, u"invoice"_qs, u"approved"_qs, u"yesterday"_qs};
    QImage image(1000, 220, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 248));
    QFont font(u"DejaVu Sans"_qs);
    font.setPixelSize(34);
    const QFontMetrics metrics(font);
    QHash<QString, QRect> drawn;
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(QColor(20, 20, 24));
        // Two lines of two words each.
        for (int i = 0; i < words.size(); ++i) {
            const QPoint baseline(60 + (i % 2) * 420, 80 + (i / 2) * 80);
            painter.drawText(baseline, words.at(i));
            drawn.insert(words.at(i), metrics.tightBoundingRect(words.at(i)).translated(baseline));
        }
    }

    LiveText liveText(engine);
    liveText.load(image);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !liveText.isAnalysing(); }, 30000));
    ASSERT_TRUE(liveText.overlay()->hasAnalysis());
    const LiveTextAnalysis& analysis = *liveText.overlay()->analysis();
    for (const QString& word : words) {
        SCOPED_TRACE(word.toStdString());
        const qsizetype at = analysis.text().indexOf(word);
        ASSERT_GE(at, 0) << "read: " << analysis.text().toStdString();
        const QList<QRectF> rects = analysis.rects({at, word.size()});
        ASSERT_EQ(rects.size(), 1);
        const QRect expected = drawn.value(word);
        // Within a few pixels of the ink horizontally, and over it vertically.
        EXPECT_NEAR(rects.first().left(), expected.left(), 6);
        EXPECT_NEAR(rects.first().right(), expected.right(), 6);
        EXPECT_LE(rects.first().top(), expected.top() + 4);
        EXPECT_GE(rects.first().bottom(), expected.bottom() - 4);
        // A double-click's word at the word's middle is the word itself.
        EXPECT_EQ(analysis.text(analysis.wordAt(analysis.characterAt(QRectF(expected).center()))), word);
    }
}

} // namespace
