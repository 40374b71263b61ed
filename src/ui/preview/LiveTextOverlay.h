#pragma once

// The selectable layer over the image of a zoom canvas: a transparent widget that draws nothing but
// the selection and lets the user select recognised text as in a text editor (press and drag across
// characters in reading order, double-click for a word, triple-click for a line), copy it with
// Ctrl+C and open a context menu on it (customContextMenuRequested; LiveText builds the menu).
//
// The owner places the widget over the area where the image is drawn (usually the whole viewport)
// and tells it how image pixels map into its own coordinates, again after each zoom or pan. Mouse
// events that do not fall on text are ignored, so they reach the parent: a press beside the text
// clears the selection and then pans the canvas. wantsHit() answers the same question for owners
// that route events themselves.

#include "ui/preview/LiveTextAnalysis.h"

#include <QElapsedTimer>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <functional>
#include <memory>

class LiveTextOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit LiveTextOverlay(QWidget* parent = nullptr);
    ~LiveTextOverlay() override;

    // The text to offer, or none; a new analysis drops the selection.
    void setAnalysis(std::shared_ptr<const LiveTextAnalysis> analysis);
    const std::shared_ptr<const LiveTextAnalysis>& analysis() const { return m_analysis; }
    bool hasAnalysis() const { return m_analysis != nullptr; }

    // Image pixels to this widget's coordinates (scale and translation).
    void setImageTransform(const QTransform& imageToWidget);
    QTransform imageTransform() const { return m_imageToWidget; }

    // Whether a press at this point (widget coordinates) belongs to the overlay: true over text.
    bool wantsHit(QPointF point) const;

    bool hasSelection() const;
    // The selection exactly as selected, lines joined by line feeds; empty without a selection.
    QString selectedText() const;
    // The selected range in the analysis's text (empty without a selection).
    TextRange selection() const;
    void setSelection(TextRange range);
    void clearSelection();

    // Puts the selected text on the clipboard and emits copied(); nothing without a selection.
    void copySelection();
    // How copySelection() writes; by default the application's clipboard as plain text.
    void setCopyFunction(std::function<void(const QString&)> copy);

    // Where a range's rectangles are drawn now, in widget coordinates.
    QList<QRectF> selectionRects(TextRange range) const;

Q_SIGNALS:
    void selectionChanged();
    // After Ctrl+C or copySelection() has put text on the clipboard.
    void copied();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What a drag extends: characters after a single press, words after a double-click, lines
    // after a triple-click.
    enum class Unit { character, word, line };

    QPointF toImage(QPointF point) const;
    TextRange unitAt(qsizetype offset, Unit unit) const;
    void selectFrom(QPointF point, Unit unit);
    void extendTo(QPointF point);
    void updateCursor(QPointF point);

    std::shared_ptr<const LiveTextAnalysis> m_analysis;
    QTransform m_imageToWidget;
    QTransform m_widgetToImage;
    std::function<void(const QString&)> m_copy;

    // The selection runs from anchor to cursor; an empty one is no selection.
    TextRange m_selection;
    TextRange m_anchorUnit;
    Unit m_unit = Unit::character;
    bool m_selecting = false;
    // Presses other than a selection's that were taken here, so their releases are taken too.
    Qt::MouseButtons m_ownButtons;
    // A press soon after a double-click near the same place is the third click.
    QElapsedTimer m_sinceDoubleClick;
    QPointF m_doubleClickPosition;
};
