// Selecting recognised text over an image as in a text editor: dragging across words and lines,
// double and triple clicks, Ctrl+C, and presses beside the text left to the canvas underneath.

#include "harness/WindowGrabs.h"
#include "ui/preview/LiveTextOverlay.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr qreal charWidth = 20;
constexpr qreal lineHeight = 30;
const QString firstLine = u"alpha beta gamma"_qs;
const QString secondLine = u"second line here"_qs;
const QPointF firstOrigin(40, 40);
const QPointF secondOrigin(40, 90);

OCRLine recognised(const QString& text, QPointF origin)
{
    QList<QRectF> boxes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        boxes.append(text.at(i).isSpace() ? QRectF()
                                          : QRectF(origin.x() + charWidth * qreal(i) + 2, origin.y() + 3,
                                                   charWidth - 4, lineHeight - 6));
    }
    return OCRLine(text, QRectF(origin, QSizeF(charWidth * qreal(text.size()), lineHeight)), boxes);
}

// The picture the recognizer "read": each character drawn in its own cell, so that the selection
// in the grabs lies over the letters.
QImage rendered()
{
    QImage image(420, 150, QImage::Format_RGB32);
    image.fill(QColor(0xF7, 0xF6, 0xF2));
    QPainter painter(&image);
    QFont font(u"DejaVu Sans Mono"_qs);
    font.setPixelSize(22);
    painter.setFont(font);
    painter.setPen(QColor(0x22, 0x22, 0x28));
    for (const auto& [text, origin] :
         {std::pair{firstLine, firstOrigin}, std::pair{secondLine, secondOrigin}}) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QRectF cell(origin.x() + charWidth * qreal(i), origin.y(), charWidth, lineHeight);
            painter.drawText(cell, Qt::AlignCenter, QString(text.at(i)));
        }
    }
    return image;
}

// The zoom canvas as the overlay sees it: a parent that draws the image through the same transform
// and takes the mouse events the overlay leaves alone (its pans).
class Canvas : public QWidget
{
public:
    QImage image = rendered();
    QTransform transform;
    QList<QEvent::Type> mouseEvents;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(transform);
        painter.drawImage(QPointF(0, 0), image);
    }
    void mousePressEvent(QMouseEvent* event) override { record(event); }
    void mouseMoveEvent(QMouseEvent* event) override { record(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { record(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { record(event); }

private:
    void record(QMouseEvent* event)
    {
        mouseEvents.append(event->type());
        event->accept();
    }
};

class LiveTextOverlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        canvas.resize(680, 260);
        // Zoomed and scrolled, so that every test goes through the mapping.
        canvas.transform = QTransform::fromTranslate(14, 8).scale(1.5, 1.5);
        overlay = new LiveTextOverlay(&canvas);
        overlay->setGeometry(canvas.rect());
        overlay->setImageTransform(canvas.transform);
        overlay->setAnalysis(std::make_shared<const LiveTextAnalysis>(
            QList<OCRLine>{recognised(firstLine, firstOrigin), recognised(secondLine, secondOrigin)}));
        canvas.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    }

    // Where the left quarter of character i of a line lies in the overlay: the caret goes before it.
    QPoint before(QPointF lineOrigin, int i) const
    {
        return canvas.transform
            .map(QPointF(lineOrigin.x() + charWidth * (qreal(i) + 0.25), lineOrigin.y() + lineHeight / 2))
            .toPoint();
    }
    QPoint middleOf(QPointF lineOrigin, int i) const
    {
        return canvas.transform
            .map(QPointF(lineOrigin.x() + charWidth * (qreal(i) + 0.5), lineOrigin.y() + lineHeight / 2))
            .toPoint();
    }
    // Far from any text.
    QPoint beside() const { return canvas.transform.map(QPointF(380, 20)).toPoint(); }

    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(overlay, Qt::LeftButton, {}, from);
        QTest::mouseMove(overlay, (from + to) / 2);
        QTest::mouseMove(overlay, to);
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, to);
    }

    QString allText() const { return firstLine + u'\n' + secondLine; }

    Canvas canvas;
    LiveTextOverlay* overlay = nullptr;
};

TEST_F(LiveTextOverlayTest, DraggingSelectsAcrossWordsAndLinesInReadingOrder)
{
    const qsizetype from = 7;                      // before the "e" of "beta"
    const qsizetype to = firstLine.size() + 1 + 3; // before the "o" of "second"
    const QString expected = allText().mid(from, to - from);
    ASSERT_EQ(expected, u"eta gamma\nsec"_qs);
    struct Case
    {
        const char* what;
        QPoint start;
        QPoint end;
    };
    const Case cases[] = {
        {"downwards", before(firstOrigin, 7), before(secondOrigin, 3)},
        {"upwards", before(secondOrigin, 3), before(firstOrigin, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        overlay->clearSelection();
        QSignalSpy changed(overlay, &LiveTextOverlay::selectionChanged);
        drag(c.start, c.end);
        EXPECT_EQ(overlay->selectedText(), expected);
        EXPECT_EQ(overlay->selection(), (TextRange{from, to - from}));
        EXPECT_GE(changed.count(), 1);
        // The canvas saw none of it: no pan while selecting.
        EXPECT_TRUE(canvas.mouseEvents.isEmpty());
    }
    // Both lines are highlighted, each over its own characters.
    const QList<QRectF> rects = overlay->selectionRects(overlay->selection());
    ASSERT_EQ(rects.size(), 2);
    EXPECT_TRUE(rects.at(0).contains(middleOf(firstOrigin, 8)));
    EXPECT_FALSE(rects.at(0).contains(middleOf(firstOrigin, 6)));
    EXPECT_TRUE(rects.at(1).contains(middleOf(secondOrigin, 0)));
    EXPECT_FALSE(rects.at(1).contains(middleOf(secondOrigin, 4)));
    UiTest::grab(canvas, u"live_text_overlay_selection"_qs);
}

TEST_F(LiveTextOverlayTest, DoubleClickSelectsAWordAndATripleClickTheLine)
{
    QTest::mouseDClick(overlay, Qt::LeftButton, {}, middleOf(firstOrigin, 7));
    EXPECT_EQ(overlay->selectedText(), u"beta"_qs);
    // The third click follows within the double-click interval (nothing slow in between).
    QTest::mouseClick(overlay, Qt::LeftButton, {}, middleOf(firstOrigin, 7));
    EXPECT_EQ(overlay->selectedText(), firstLine);
    QTest::mouseDClick(overlay, Qt::LeftButton, {}, middleOf(firstOrigin, 7));
    ASSERT_EQ(overlay->selectedText(), u"beta"_qs);
    UiTest::grab(canvas, u"live_text_overlay_word"_qs);
    // Let the double click's interval pass, so the next click is not a third one.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);

    // A double-click beside the text is the canvas's and selects nothing.
    QTest::mouseMove(overlay, beside());
    QTest::mouseDClick(overlay, Qt::LeftButton, {}, beside());
    EXPECT_FALSE(overlay->hasSelection());
    EXPECT_TRUE(canvas.mouseEvents.contains(QEvent::MouseButtonDblClick));
    // Nor does it make the next click on text a third one: that starts a new, empty selection.
    overlay->setSelection({0, 5});
    QTest::mouseClick(overlay, Qt::LeftButton, {}, middleOf(secondOrigin, 2));
    EXPECT_FALSE(overlay->hasSelection());
}

TEST_F(LiveTextOverlayTest, CtrlCCopiesTheSelectionBeforeTheWindowsShortcut)
{
    canvas.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&canvas));
    int shortcutRuns = 0;
    QShortcut windowCopy(QKeySequence::Copy, &canvas);
    QObject::connect(&windowCopy, &QShortcut::activated, [&] { ++shortcutRuns; });
    QSignalSpy copied(overlay, &LiveTextOverlay::copied);
    QGuiApplication::clipboard()->setText(u"before"_qs);

    drag(before(firstOrigin, 6), before(secondOrigin, 6));
    ASSERT_TRUE(overlay->hasFocus());
    QTest::keyClick(overlay, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"beta gamma\nsecond"_qs);
    EXPECT_EQ(copied.count(), 1);
    EXPECT_EQ(shortcutRuns, 0);

    // Without a selection the key is the window's.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, beside());
    ASSERT_FALSE(overlay->hasSelection());
    QGuiApplication::clipboard()->setText(u"before"_qs);
    QTest::keyClick(overlay, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_qs);
    EXPECT_EQ(copied.count(), 1);
    EXPECT_EQ(shortcutRuns, 1);
}

TEST_F(LiveTextOverlayTest, PressesBesideTheTextClearTheSelectionAndReachTheCanvas)
{
    overlay->setSelection({6, 4});
    EXPECT_FALSE(overlay->wantsHit(beside()));

    // A right press on text keeps the selection for the menu.
    QTest::mouseClick(overlay, Qt::RightButton, {}, middleOf(firstOrigin, 1));
    EXPECT_EQ(overlay->selectedText(), u"beta"_qs);
    EXPECT_TRUE(canvas.mouseEvents.isEmpty());

    // A drag beside the text is the canvas's, start to end.
    const QPoint start = beside();
    QTest::mousePress(overlay, Qt::LeftButton, {}, start);
    QTest::mouseMove(overlay, start + QPoint(-30, 10));
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, start + QPoint(-30, 10));
    EXPECT_FALSE(overlay->hasSelection());
    EXPECT_EQ(canvas.mouseEvents,
              (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}));
}

TEST_F(LiveTextOverlayTest, TheMappingFollowsZoomAndPan)
{
    // The last "a" of "gamma".
    const QPoint onA = middleOf(firstOrigin, 15);
    EXPECT_TRUE(overlay->wantsHit(onA));
    overlay->setSelection({0, 5});
    const QRectF zoomedIn = overlay->selectionRects(overlay->selection()).first();

    // Zoomed out to the image's own size and scrolled: the text moved under the pointer.
    overlay->setImageTransform(QTransform::fromTranslate(-20, 0));
    EXPECT_FALSE(overlay->wantsHit(onA));
    EXPECT_TRUE(overlay->wantsHit(QPoint(40 + 10 - 20, 55)));
    const QRectF zoomedOut = overlay->selectionRects(overlay->selection()).first();
    EXPECT_NEAR(zoomedOut.width() * 1.5, zoomedIn.width(), 0.01);
    EXPECT_NEAR(zoomedOut.left(), 40 - 20 + 2, 0.01);
}

TEST_F(LiveTextOverlayTest, TheCursorIsAnIBeamOverText)
{
    QTest::mouseMove(overlay, middleOf(secondOrigin, 2));
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(overlay->cursor().shape(), Qt::IBeamCursor);
    QTest::mouseMove(overlay, beside());
    EXPECT_FALSE(overlay->testAttribute(Qt::WA_SetCursor));
}

TEST_F(LiveTextOverlayTest, ANewAnalysisDropsTheSelection)
{
    overlay->setSelection({0, 5});
    overlay->setAnalysis(
        std::make_shared<const LiveTextAnalysis>(QList<OCRLine>{recognised(u"other"_qs, {0, 0})}));
    EXPECT_FALSE(overlay->hasSelection());
    overlay->setAnalysis(nullptr);
    EXPECT_FALSE(overlay->wantsHit(middleOf(firstOrigin, 0)));
    EXPECT_TRUE(overlay->selectedText().isEmpty());
}

TEST_F(LiveTextOverlayTest, ScreenReadersReadAndSelectTheText)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(overlay);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Text in the image"_qs);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), allText().size());
    EXPECT_EQ(text->text(0, 5), u"alpha"_qs);

    text->setSelection(0, 6, 10);
    EXPECT_EQ(overlay->selectedText(), u"beta"_qs);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 10);
    EXPECT_EQ(text->selectionCount(), 1);
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);

    // Characters are placed on screen where they are drawn.
    const QPoint onL = overlay->mapToGlobal(middleOf(firstOrigin, 1));
    EXPECT_TRUE(text->characterRect(1).contains(onL));
    EXPECT_EQ(text->offsetAtPoint(onL), 1);
    EXPECT_EQ(text->offsetAtPoint(overlay->mapToGlobal(beside())), -1);
}

} // namespace
