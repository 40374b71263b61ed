/*
 * Presents the grid's painted cards, which are not widgets, to screen readers as a list of items.
 * install() registers a factory with Qt, which makes a list interface for a JournalGrid; that in
 * turn makes a card's interface when its row is first asked for. A card stores the entry's id, not
 * its row, and looks up text and geometry in the grid at query time, so sorting and filtering need
 * no update here. Actions go back to the grid through pressCard and openCard.
 */
#include "JournalGridAccessible.h"

#include "ui/journal/JournalCard.h"
#include "ui/journal/JournalEntriesModel.h"
#include "ui/journal/JournalGrid.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QScrollBar>
#include <QWindow>

namespace {

// The action's identifier; screen readers read its localized name.
const QString previewActionName = QStringLiteral("Preview");

// A card has no QObject behind it, so GridAccessible registers the interface by hand and deletes
// it. While its entry is not listed the interface stays registered but reports itself invalid.
class CardAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    CardAccessible(JournalGrid* grid, const QUuid& id) : m_grid(grid), m_id(id) {}

    bool isValid() const override { return m_grid && m_grid->model().rowOf(m_id) >= 0; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_grid.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text type) const override
    {
        const std::optional<JournalEntry> entry = this->entry();
        if (!entry)
            return {};
        switch (type) {
        case QAccessible::Name:
            return entry->displayName;
        case QAccessible::Description:
            return JournalCard::metaText(*entry) + QStringLiteral(", ") + title(entry->redactionState());
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // cardRect is in content coordinates; toViewport takes the scrolling into account and
        // mapToGlobal gives the screen coordinates that Qt expects here.
        const QRectF card = m_grid->cardRect(m_grid->model().rowOf(m_id));
        const QPoint topLeft = m_grid->viewport()->mapToGlobal(m_grid->toViewport(card.topLeft()));
        return QRect(topLeft, card.size().toSize());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.selected = m_grid->selection().isSelected(m_id);
        state.focusable = true;
        // Both rectangles are in viewport coordinates, and a partly visible card counts as on
        // screen: in a viewport 600 high, a card starting at 590 is shown, one starting at 600 is
        // offscreen.
        const QRectF card = m_grid->cardRect(m_grid->model().rowOf(m_id));
        const QRect shown(m_grid->toViewport(card.topLeft()), card.size().toSize());
        if (!m_grid->viewport()->rect().intersects(shown))
            state.offscreen = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must be explicit: the action base sits at another address than `this`, and a
        // void pointer would lose the adjustment.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), previewActionName}; }
    QString localizedActionName(const QString& name) const override
    {
        return name == previewActionName ? QCoreApplication::translate("JournalGrid", "Preview")
                                         : QAccessibleActionInterface::localizedActionName(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        if (!isValid())
            return;
        // Toggle is accepted as a press although actionNames() does not list it; unknown names do
        // nothing.
        if (name == pressAction() || name == toggleAction())
            m_grid->pressCard(m_id);
        else if (name == previewActionName)
            m_grid->openCard(m_id);
    }

    const QUuid& id() const { return m_id; }

private:
    std::optional<JournalEntry> entry() const { return m_grid ? m_grid->model().entry(m_id) : std::nullopt; }

    // Turns null when the grid is destroyed, which is why the methods test it before use.
    QPointer<JournalGrid> m_grid;
    QUuid m_id;
};

class GridAccessible : public QAccessibleWidget
{
public:
    explicit GridAccessible(JournalGrid* grid) : QAccessibleWidget(grid, QAccessible::List) {}

    ~GridAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
    }

    JournalGrid* grid() const { return static_cast<JournalGrid*>(widget()); }

    // Rows replace the child widgets the base class would report, such as the scroll bars.
    int childCount() const override { return grid()->model().rowCount(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const QUuid id = grid()->model().entryAt(index).id;
        if (const auto found = m_children.constFind(id); found != m_children.constEnd()) {
            // Reusing the registered interface keeps a card's identity when its row changes. If Qt
            // no longer knows the id, a new interface is made and its id replaces the old one.
            if (QAccessibleInterface* existing = QAccessible::accessibleInterface(*found))
                return existing;
        }
        auto* card = new CardAccessible(grid(), id);
        m_children.insert(id, QAccessible::registerAccessibleInterface(card));
        return card;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (const auto* card = dynamic_cast<const CardAccessible*>(child))
            return grid()->model().rowOf(card->id());
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Qt passes screen coordinates, while rowAt takes a viewport point and gives -1 between
        // cards.
        const int row = grid()->rowAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return row >= 0 ? child(row) : nullptr;
    }

private:
    // The cards' interfaces by entry, made when first asked for and kept while the grid lives.
    mutable QHash<QUuid, QAccessible::Id> m_children;
};

QAccessibleInterface* gridAccessible(const QString& className, QObject* object)
{
    // Qt tries the class names from the most derived upwards, so a subclass of JournalGrid gets
    // this interface too. Null lets Qt go on looking.
    if (className == QLatin1String("JournalGrid") && object && object->isWidgetType())
        return new GridAccessible(static_cast<JournalGrid*>(object));
    return nullptr;
}

} // namespace

namespace JournalGridAccessible {

// Call it before a grid's interface is first requested, since Qt caches the interface it finds for
// an object. Repeated calls are harmless: the static's initializer runs once.
void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(gridAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace JournalGridAccessible
