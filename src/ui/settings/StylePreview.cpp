#include "ui/settings/StylePreview.h"

#include "core/Continuation.h"
#include "detection/Redactor.h"
#include "ui/preview/ZoomCanvas.h"
#include "ui/preview/ZoomController.h"
#include "ui/preview/ZoomImage.h"
#include "ui/settings/StyleSample.h"
#include "ui/shared/KeyText.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QFuture>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QRegion>
#include <QTimer>
#include <QToolButton>
#include <QtConcurrent>

#include <algorithm>

namespace {

constexpr qreal backgroundOpacity = 0.4;
constexpr int barSpacing = 2;
constexpr int barPaddingH = 6;
constexpr int barPaddingV = 4;
constexpr int barInset = 8;
constexpr int barIconSize = 14;
constexpr qreal barOpacity = 0.85;
constexpr QSize progressSize(72, 8);

QString controlKeyName()
{
    // "Ctrl+A" without its letter: the modifier as this desktop writes it.
    QString keys = keyText(Qt::CTRL | Qt::Key_A);
    keys.chop(2);
    return keys;
}

// The zoom buttons' bar: a capsule of the window's colour, slightly see-through, floating over the
// picture.
class ZoomBar : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = palette().color(QPalette::Window);
        fill.setAlphaF(barOpacity);
        const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(SystemColors::quaternary(palette()), 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(shape, shape.height() / 2, shape.height() / 2);
    }
};

} // namespace

StylePreview::StylePreview(const RedactionStyle& style, QWidget* parent)
    : StylePreview(style, StyleSample::shared(), parent)
{
}

StylePreview::StylePreview(const RedactionStyle& style, StyleSample& sample, QWidget* parent)
    : QWidget(parent), m_style(style), m_sample(sample),
      m_generation(std::make_shared<std::atomic<quint64>>(0)), m_zoom(new ZoomController(this)),
      m_canvas(new ZoomCanvas(m_zoom, this)), m_progress(new QProgressBar(this)), m_zoomBar(new ZoomBar(this))
{
    setAccessibleName(tr("Preview of the redaction style"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_canvas->hide();

    // Busy, with no text: it only says that the sample is still being read.
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedSize(progressSize);
    m_progress->setAccessibleName(accessibleName());

    auto* bar = new QHBoxLayout(m_zoomBar);
    bar->setContentsMargins(barPaddingH, barPaddingV, barPaddingH, barPaddingV);
    bar->setSpacing(barSpacing);
    const struct
    {
        QString title;
        const char* symbol;
        QString help;
        void (StylePreview::*action)();
        QToolButton** button;
    } buttons[] = {
        {tr("Zoom Out"), "minus.magnifyingglass", tr("Zoom out"), &StylePreview::zoomOut, &m_zoomOutButton},
        {tr("Zoom to Fit"), "arrow.up.left.and.down.right.magnifyingglass", tr("Fit the preview"),
         &StylePreview::zoomToFit, &m_zoomToFitButton},
        {tr("Zoom In"), "plus.magnifyingglass",
         tr("Zoom in. You can also pinch or %1-scroll, and drag to move around.").arg(controlKeyName()),
         &StylePreview::zoomIn, &m_zoomInButton},
    };
    for (const auto& zoom : buttons) {
        auto* button = new QToolButton(m_zoomBar);
        button->setText(zoom.title);
        button->setAccessibleName(zoom.title);
        button->setToolTip(zoom.help);
        button->setAccessibleDescription(zoom.help);
        button->setIcon(Symbols::icon(QString::fromLatin1(zoom.symbol)));
        button->setIconSize(QSize(barIconSize, barIconSize));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, zoom.action);
        bar->addWidget(button);
        *zoom.button = button;
    }
    m_zoomBar->hide();
}

StylePreview::~StylePreview()
{
    // A render still running finds itself superseded and skips its work.
    ++*m_generation;
}

void StylePreview::setStyle(const RedactionStyle& style)
{
    if (style == m_style)
        return;
    m_style = style;
    if (isVisible())
        render();
}

void StylePreview::zoomOut()
{
    if (const std::optional<double> current = m_zoom->magnification())
        m_zoom->zoom(*current * zoomOutFactor);
}

void StylePreview::zoomToFit()
{
    if (const std::optional<double> fit = m_zoom->fitMagnification())
        m_zoom->zoom(*fit);
}

void StylePreview::zoomIn()
{
    if (const std::optional<double> current = m_zoom->magnification())
        m_zoom->zoom(*current * zoomInFactor);
}

void StylePreview::render()
{
    const quint64 generation = ++*m_generation;
    m_sample.sample(this, [this, generation](const std::optional<StyleSample::Sample>& sample) {
        // No sample: the progress indicator stays until a later run has one.
        if (!sample || *m_generation != generation)
            return;
        // Renders for older styles are not cancelled once running, only ignored when they end.
        Continuation::then(
            this,
            QtConcurrent::run(&Redactor::pool(),
                              [image = sample->image, marks = sample->marks, style = m_style,
                               latest = m_generation, generation]() -> std::optional<Rendered> {
                                  if (*latest != generation)
                                      return std::nullopt;
                                  const std::optional<QImage> covered = Redactor::render(image, marks, style);
                                  if (!covered)
                                      return std::nullopt;
                                  // At its design size at magnification 1: half the pixels, rounded down.
                                  const QSizeF points(covered->width() / sampleScale,
                                                      covered->height() / sampleScale);
                                  return Rendered{*covered, ZoomImage::make(*covered, points, QString())};
                              }),
            [this, generation](const std::optional<Rendered>& rendered) {
                // A render that gave nothing leaves the picture shown.
                if (*m_generation != generation || !rendered || !rendered->picture)
                    return;
                showRendered(*rendered);
            });
    });
}

void StylePreview::showRendered(const Rendered& rendered)
{
    m_rendered = rendered.image;
    m_canvas->setImage(rendered.picture);
    m_canvas->show();
    m_progress->hide();
    m_zoomBar->show();
    m_zoomBar->raise();
    // Each new picture opens fitted, never above actual size, once the canvas has laid it out.
    QTimer::singleShot(0, m_canvas, [canvas = m_canvas] {
        const std::optional<double> fit =
            ZoomController::fitMagnification(canvas->documentSize(), canvas->fitSize());
        if (!fit)
            return;
        canvas->setMagnification(std::min(1.0, *fit));
        const QSizeF document = canvas->documentSize();
        const QSizeF viewport = canvas->viewportSize();
        canvas->setOrigin(QPointF(document.width(), document.height()) / 2.0 -
                          QPointF(viewport.width(), viewport.height()) / (2.0 * canvas->magnification()));
    });
    Q_EMIT renderedChanged();
}

void StylePreview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    render();
}

void StylePreview::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Off screen nothing waits for a render.
    ++*m_generation;
}

void StylePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = SystemColors::quaternary(palette());
    fill.setAlphaF(fill.alphaF() * backgroundOpacity);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(shape, fill);
}

void StylePreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutLayers();
}

void StylePreview::layoutLayers()
{
    m_canvas->setGeometry(rect());
    // The picture is clipped to the same rounded shape as the background.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    m_canvas->setMask(QRegion(shape.toFillPolygon().toPolygon()));

    QRect progress(QPoint(), m_progress->size());
    progress.moveCenter(rect().center());
    m_progress->setGeometry(progress);

    const QSize bar = m_zoomBar->sizeHint();
    m_zoomBar->setGeometry(width() - barInset - bar.width(), height() - barInset - bar.height(), bar.width(),
                           bar.height());
}
