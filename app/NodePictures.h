// The indexes of the node pictures in a task tree's picture list. A build copies the base
// pictures 0 to 5 from the tree's source list; copies of class icons follow them.
#pragma once

namespace NodePicture {
constexpr int Root = 0;
constexpr int Process = 1;
constexpr int Thread = 2;
constexpr int PlainWindow = 3;  // a visible unowned window without class icon, right tree only
constexpr int Window = 4;
constexpr int EndedProcess = 5;
constexpr int BaseCount = 6;
}  // namespace NodePicture
