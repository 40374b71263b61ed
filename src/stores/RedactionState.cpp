#include "stores/RedactionState.h"

#include "core/EnumTable.h"

namespace {

// Never stored, so no raw values.
constexpr EnumCase<RedactionState> stateCases[] = {
    {.value = RedactionState::full, .title = QT_TRANSLATE_NOOP("RedactionState", "Redacted")},
    {.value = RedactionState::partial, .title = QT_TRANSLATE_NOOP("RedactionState", "Partly redacted")},
    {.value = RedactionState::none, .title = QT_TRANSLATE_NOOP("RedactionState", "Original")},
};

constexpr EnumTable states("RedactionState", stateCases);

} // namespace

QString title(RedactionState state)
{
    return states.title(state);
}
