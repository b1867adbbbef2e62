#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/ShapeGeometry.h"

namespace Eng {

// Broad phase: a dynamic bounding-volume tree over fattened boxes (after the well-known dynamic
// AABB tree). Proxies that move a little stay in place; queries cost about log n.
class AabbTree {
public:
    using Aabb = ShapeGeometry::Aabb;
    static constexpr int kNull = -1;

    explicit AabbTree(float margin = 0.1f) : _margin(margin) {}

    int CreateProxy(const Aabb& box, std::uint32_t userData);
    void DestroyProxy(int proxy);
    // Returns true when the proxy had to be re-inserted.
    bool MoveProxy(int proxy, const Aabb& box);
    std::uint32_t UserData(int proxy) const { return _nodes[proxy].userData; }
    const Aabb& FatBox(int proxy) const { return _nodes[proxy].box; }
    int ProxyCount() const { return _proxyCount; }
    int Height() const { return _root == kNull ? 0 : _nodes[_root].height; }

    // Calls visit(userData) for every proxy whose fat box overlaps `box`; visit returns false to stop.
    template <class Visit>
    void Query(const Aabb& box, Visit&& visit) const {
        if (_root == kNull) return;
        int stack[128];
        std::vector<int> overflow;
        int top = 0;
        stack[top++] = _root;
        while (top > 0 || !overflow.empty()) {
            int id;
            if (!overflow.empty()) {
                id = overflow.back();
                overflow.pop_back();
            } else {
                id = stack[--top];
            }
            const Node& n = _nodes[id];
            if (!n.box.Overlaps(box)) continue;
            if (n.IsLeaf()) {
                if (!visit(n.userData)) return;
                continue;
            }
            for (int child : {n.child1, n.child2}) {
                if (top < 128) stack[top++] = child;
                else overflow.push_back(child);
            }
        }
    }

    // Walks the proxies whose fat box, grown by `inflate` (a swept sphere's radius), the segment
    // o + t*d, t in [0, maxT], crosses. visit(userData, currentMaxT) returns the new maxT: the
    // current value to go on, a smaller one to clip, or a negative one to stop.
    template <class Visit>
    void RayCast(const Vector3& o, const Vector3& d, float maxT, Visit&& visit, float inflate = 0.0f) const {
        if (_root == kNull) return;
        const Vector3 inv(SafeInverse(d.x), SafeInverse(d.y), SafeInverse(d.z));
        std::vector<int> stack;
        stack.reserve(64);
        stack.push_back(_root);
        while (!stack.empty()) {
            const int id = stack.back();
            stack.pop_back();
            const Node& n = _nodes[id];
            if (!SegmentHitsBox(inflate > 0.0f ? n.box.Expanded(inflate) : n.box, o, d, inv, maxT)) continue;
            if (n.IsLeaf()) {
                const float next = visit(n.userData, maxT);
                if (next < 0.0f) return;
                maxT = next;
                continue;
            }
            stack.push_back(n.child1);
            stack.push_back(n.child2);
        }
    }

private:
    struct Node {
        Aabb box;
        int parent = kNull;  // also the free-list link
        int child1 = kNull;
        int child2 = kNull;
        int height = 0;  // -1 while free
        std::uint32_t userData = 0;
        bool IsLeaf() const { return child1 == kNull; }
    };

    static float SafeInverse(float v) {
        return v != 0.0f ? 1.0f / v : (std::signbit(v) ? -1e30f : 1e30f);
    }
    static bool SegmentHitsBox(const Aabb& b, const Vector3& o, const Vector3& d, const Vector3& inv, float maxT);

    int AllocateNode();
    void FreeNode(int id);
    void InsertLeaf(int leaf);
    void RemoveLeaf(int leaf);
    int Balance(int a);

    std::vector<Node> _nodes;
    int _root = kNull;
    int _free = kNull;
    int _proxyCount = 0;
    float _margin;
};

}  // namespace Eng
