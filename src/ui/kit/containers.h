#pragma once

#include "engine/canvas/group.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/scroll_view.h"
#include "ui/kit/theme.h"

#include <optional>

namespace sequora::kit {

/// For rows, columns, panels and cards. Their Auto sizes follow what is put in them.
struct StackSpec {
    std::string Name;
    engine::Box Box;
    float Gap = theme::Gap;
    std::optional<engine::Insets> Padding; ///< None for rows and columns; the theme's for panels and cards.
    engine::Vec2 Align = engine::anchor::Center;
    bool Stretches = true;              ///< Children whose size across the flow is Auto take the full breadth.
    bool IsRow = false;                 ///< For panels and cards, which are otherwise columns.
    std::optional<engine::Color> Color; ///< For panels and cards.
};

/// A bare rectangle whose children place themselves.
engine::Object& AddBox(engine::Object& parent, std::string name, const engine::Box& box = {});
/// A bare rectangle that fades and switches as one.
engine::Group& AddGroup(engine::Object& parent, std::string name, const engine::Box& box = {});

engine::Object& AddRow(engine::Object& parent, const StackSpec& spec = {});
engine::Object& AddColumn(engine::Object& parent, const StackSpec& spec = {});
/// A dark translucent plate over the scene. It stops touches.
engine::Object& AddPanel(engine::Object& parent, const StackSpec& spec = {});
/// A small plate for a readout of the HUD: a row that lets touches through.
engine::Object& AddChip(engine::Object& parent, const StackSpec& spec = {});
/// A lighter plate for one item inside a panel or window.
engine::Object& AddCard(engine::Object& parent, const StackSpec& spec = {});

/// Takes up the room that is left in a row or column.
void AddSpacer(engine::Object& parent);
/// A hairline across a column.
void AddDivider(engine::Object& parent);

struct GridSpec {
    std::string Name;
    engine::Box Box;
    engine::Vec2 Cell{engine::Auto, 120}; ///< An Auto width shares the row between the columns.
    int Columns = 0;                      ///< 0: as many as fit.
    float Gap = theme::Gap;
    engine::Vec2 Align = engine::anchor::Top;
};
engine::Object& AddGrid(engine::Object& parent, const GridSpec& spec);

struct ScrollListSpec {
    engine::Box Box = engine::box::Grow();
    engine::ScrollAxis Axis = engine::ScrollAxis::Vertical;
    float Gap = theme::Gap;
};
/// A scrolling column or row with a position mark. Returns what the items are added to; its parent has the
/// ScrollView and the name.
engine::Object& AddScrollList(engine::Object& parent, std::string name, const ScrollListSpec& spec = {});

} // namespace sequora::kit
