#pragma once

namespace vorn {

class Camera;
class Node;

/// The places in the scene where a battle puts its things. They stand for as long as the game runs.
struct PlayArea {
    /// The parent of the slots and borders, and the frame that board positions are given in.
    Node* chessboard = nullptr;
    Node* cellRoot = nullptr;
    /// The parent of balls and aim lines; its origin is the first launch point.
    Node* bulletRoot = nullptr;
    Node* effectRoot = nullptr;
    Camera* camera = nullptr;
};

}  // namespace vorn
