#pragma once
#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace vorn {

/// Places the active children of its node in rows: before its first frame, and whenever `Reposition` is called.
/// The fields of both `GridLayout` and `TableLayout`:
///
///     "columns"    children in a row; 0 puts them all in one (a grid: 0, a table: 1)
///     "direction"  where the next row goes: "down" or "up" ("down")
///     "pivot"      the point of the whole block that lies at this node, named as for a `Widget` ("center")
///     "centerRows" centres a row that is shorter than the others (false)
class Layout : public Component {
public:
    void Reposition();

    /// Lays children out in this order instead of the tree's; equal ones keep theirs.
    void SetSort(std::function<bool(const Node& first, const Node& second)> comesBefore) {
        mComesBefore = std::move(comesBefore);
    }

    void Read(Fields& fields) override;

protected:
    explicit Layout(int columns) : mColumns(columns) {}

    /// The gap between columns and between rows.
    Vec2 mPadding{0};

private:
    enum class Direction { Down, Up };

    /// The room that a child takes, around its own position.
    virtual Rect RoomOf(Node& child) const = 0;

    void OnStart() override;
    std::vector<Node*> OrderedChildren() const;

    int mColumns;
    Direction mDirection = Direction::Down;
    Vec2 mPivot{0.5f};
    bool mCenterRows = false;
    std::function<bool(const Node&, const Node&)> mComesBefore;
    bool mLaidOut = false;
};

/// A `Layout` of equal cells, with a child at the centre of each.
///
///     "cell"  [width, height] ([200, 200])
class GridLayout : public Layout {
public:
    GridLayout() : Layout(0) {}

    Vec2 CellSize() const { return mCell; }
    void SetCellSize(Vec2 size) { mCell = size; }

    void Read(Fields& fields) override;

private:
    Rect RoomOf(Node&) const override { return Rect::Around(Vec2(0), mCell); }

    Vec2 mCell{200};
};

/// A `Layout` in which each child takes the room of its visible widgets (`WidgetBounds`). A row is as high as its
/// highest child, and the others are centred in it.
///
///     "padding"  the gap [between columns, between rows] (0)
class TableLayout : public Layout {
public:
    TableLayout() : Layout(1) {}

    Vec2 Padding() const { return mPadding; }

    void Read(Fields& fields) override;

private:
    Rect RoomOf(Node& child) const override;
};

}  // namespace vorn
