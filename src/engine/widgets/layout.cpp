/*
 * Stacks children in rows around a pivot. `Reposition` first gathers the rows and their sizes,
 * then derives the block's top left corner, and only then moves the children, downwards from
 * there. What a child occupies comes from the subclass through `RoomOf`.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

#include "engine/widgets/widget.h"

namespace vorn {
namespace {

struct Item {
    Node* node;
    Rect room;
};

struct Row {
    std::vector<Item> items;
    Vec2 size{0};

    void Add(const Item& item, float gap) {
        size = {size.x + item.room.Size().x + (items.empty() ? 0 : gap), std::max(size.y, item.room.Size().y)};
        items.push_back(item);
    }

    /// From the middle of the row's left end.
    void Place(Vec2 pen, float gap) const {
        for (const auto& [node, room] : items) {
            // Puts the left edge of the room at the pen and its middle at the pen's height,
            // wherever the child's own origin lies in it.
            node->SetPosition(pen - Vec2(room.min.x, room.Centre().y));
            pen.x += room.Size().x + gap;
        }
    }
};

}  // namespace

VORN_COMPONENT(GridLayout);
VORN_COMPONENT(TableLayout);

void Layout::Read(Fields& fields) {
    fields("columns", mColumns);
    fields.Enum("direction", mDirection, {"down", "up"});
    ReadPivot(fields, mPivot);
    fields("centerRows", mCenterRows);
}

void Layout::OnStart() {
    // Whoever has laid the children out already may also have moved them since.
    if (!mLaidOut) Reposition();
}

std::vector<Node*> Layout::OrderedChildren() const {
    std::vector<Node*> children;
    for (const auto& child : GetNode().Children()) {
        if (child->IsActive()) children.push_back(child.get());
    }
    if (mComesBefore) std::ranges::stable_sort(children, [this](Node* a, Node* b) { return mComesBefore(*a, *b); });
    return children;
}

void Layout::Reposition() {
    mLaidOut = true;
    std::vector<Row> rows;
    for (Node* child : OrderedChildren()) {
        // A row gets its first item as soon as it is made, so 0 columns never matches and one row
        // takes all.
        if (rows.empty() || std::ssize(rows.back().items) == mColumns) rows.emplace_back();
        rows.back().Add({child, RoomOf(*child)}, mPadding.x);
    }
    // Placing runs from the top down, so the reversed order leaves the first row at the bottom.
    if (mDirection == Direction::Up) std::ranges::reverse(rows);

    // Starting one gap short leaves gaps only between rows: heights 100 and 50 with a gap of 10
    // give -10 + 110 + 60 = 160.
    Vec2 block(0, -mPadding.y);
    for (const Row& row : rows) block = {std::max(block.x, row.size.x), block.y + row.size.y + mPadding.y};

    // Y points up: a block of 400 by 160 with its pivot in the middle starts at (-200, 80).
    Vec2 topLeft = (Vec2(0, 1) - mPivot) * block;
    for (const Row& row : rows) {
        row.Place(topLeft + Vec2(mCenterRows ? block.x - row.size.x : 0, -row.size.y) / 2.f, mPadding.x);
        topLeft.y -= row.size.y + mPadding.y;
    }
}

void GridLayout::Read(Fields& fields) {
    Layout::Read(fields);
    fields("cell", mCell);
}

void TableLayout::Read(Fields& fields) {
    Layout::Read(fields);
    fields("padding", mPadding);
}

Rect TableLayout::RoomOf(Node& child) const {
    const Rect bounds = WidgetBounds(child).value_or(Rect{});
    // The bounds are in the child's own frame, so its scale is applied here; its rotation is not
    // counted.
    return Affine{{child.Scale().x, 0}, {0, child.Scale().y}}.Bounds(bounds);
}

}  // namespace vorn
