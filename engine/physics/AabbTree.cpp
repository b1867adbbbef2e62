/*
 * Keeps boxes in a binary tree whose inner nodes enclose both their children, so a query can drop
 * a whole branch with one test. Proxies are the leaves, stored with a margin so that small moves
 * leave the tree alone; a larger move takes the leaf out and inserts it again under the same id.
 * Insertion and removal then climb to the root, rebalancing and refitting the ancestors. Nodes
 * refer to each other by index, and freed ones are chained for reuse.
 */
#include "engine/physics/AabbTree.h"

#include <algorithm>
#include <cmath>

namespace Eng {

bool AabbTree::SegmentHitsBox(const Aabb& b, const Vector3& o, const Vector3& d, const Vector3& inv, float maxT) {
    // [t0, t1] is the stretch of the segment inside the slabs seen so far. With o = 0, d = 2 and a
    // slab from 1 to 3, it is cut to 0.5 to 1.5, or to 1 when maxT is 1.
    float t0 = 0.0f, t1 = maxT;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this slab there is no crossing to compute, so the origin alone decides.
        if (d[i] == 0.0f) {
            if (o[i] < b.min[i] || o[i] > b.max[i]) return false;
            continue;
        }
        float a = (b.min[i] - o[i]) * inv[i];
        float c = (b.max[i] - o[i]) * inv[i];
        if (a > c) std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
        if (t0 > t1) return false;
    }
    return true;
}

int AabbTree::AllocateNode() {
    if (_free == kNull) {
        _nodes.emplace_back();
        _nodes.back().height = 0;
        return static_cast<int>(_nodes.size()) - 1;
    }
    const int id = _free;
    // The link to the next free node must be read before the node is reset.
    _free = _nodes[id].parent;
    _nodes[id] = Node{};
    return id;
}

void AabbTree::FreeNode(int id) {
    _nodes[id].parent = _free;
    _nodes[id].height = -1;
    _free = id;
}

int AabbTree::CreateProxy(const Aabb& box, std::uint32_t userData) {
    const int id = AllocateNode();
    _nodes[id].box = box.Expanded(_margin);
    _nodes[id].userData = userData;
    _nodes[id].height = 0;
    InsertLeaf(id);
    ++_proxyCount;
    return id;
}

void AabbTree::DestroyProxy(int proxy) {
    // Unlink first: FreeNode overwrites the parent index that RemoveLeaf needs.
    RemoveLeaf(proxy);
    FreeNode(proxy);
    --_proxyCount;
}

bool AabbTree::MoveProxy(int proxy, const Aabb& box) {
    if (_nodes[proxy].box.Contains(box)) {
        // Shrink a fat box that has become far too large, so stale proxies do not clog queries.
        const Aabb big = box.Expanded(4.0f * _margin);
        // The proxy stays put when its stored box holds the new box and is itself no larger than
        // that box grown by four margins.
        if (big.Contains(_nodes[proxy].box)) return false;
    }
    RemoveLeaf(proxy);
    _nodes[proxy].box = box.Expanded(_margin);
    InsertLeaf(proxy);
    return true;
}

void AabbTree::InsertLeaf(int leaf) {
    if (_root == kNull) {
        _root = leaf;
        _nodes[leaf].parent = kNull;
        return;
    }
    // Descend towards the sibling that grows the total surface least.
    const Aabb leafBox = _nodes[leaf].box;
    int index = _root;
    while (!_nodes[index].IsLeaf()) {
        const Node& n = _nodes[index];
        const float area = n.box.SurfaceArea();
        const float combined = Aabb::Union(n.box, leafBox).SurfaceArea();
        // Stopping here costs a new parent around both; going down costs the growth of this node
        // plus the child's share. With area 10, union 12 and a leaf child whose union is 8,
        // stopping costs 24 and descending 4 + 8 = 12, so the walk descends.
        const float cost = 2.0f * combined;
        const float inherit = 2.0f * (combined - area);
        auto childCost = [&](int c) {
            const Aabb u = Aabb::Union(leafBox, _nodes[c].box);
            const float grow = u.SurfaceArea() - (_nodes[c].IsLeaf() ? 0.0f : _nodes[c].box.SurfaceArea());
            return (_nodes[c].IsLeaf() ? u.SurfaceArea() : grow) + inherit;
        };
        const float cost1 = childCost(n.child1);
        const float cost2 = childCost(n.child2);
        if (cost < cost1 && cost < cost2) break;
        index = cost1 < cost2 ? n.child1 : n.child2;
    }
    const int sibling = index;
    const int oldParent = _nodes[sibling].parent;
    // Allocating may move the node storage, so links are written by index and leafBox is a copy.
    const int newParent = AllocateNode();
    _nodes[newParent].parent = oldParent;
    _nodes[newParent].box = Aabb::Union(leafBox, _nodes[sibling].box);
    _nodes[newParent].height = _nodes[sibling].height + 1;
    _nodes[newParent].child1 = sibling;
    _nodes[newParent].child2 = leaf;
    _nodes[sibling].parent = newParent;
    _nodes[leaf].parent = newParent;
    if (oldParent == kNull) {
        _root = newParent;
    } else if (_nodes[oldParent].child1 == sibling) {
        _nodes[oldParent].child1 = newParent;
    } else {
        _nodes[oldParent].child2 = newParent;
    }
    // Refit and rebalance up to the root.
    index = _nodes[leaf].parent;
    while (index != kNull) {
        // A rotation can put another node in this place, so the climb goes on from the index
        // returned.
        index = Balance(index);
        Node& n = _nodes[index];
        n.height = 1 + std::max(_nodes[n.child1].height, _nodes[n.child2].height);
        n.box = Aabb::Union(_nodes[n.child1].box, _nodes[n.child2].box);
        index = n.parent;
    }
}

void AabbTree::RemoveLeaf(int leaf) {
    if (leaf == _root) {
        _root = kNull;
        return;
    }
    // An inner node needs two children, so the leaf's parent goes too and the sibling takes its
    // place. The leaf's own node is not freed, which lets MoveProxy insert it again.
    const int parent = _nodes[leaf].parent;
    const int grand = _nodes[parent].parent;
    const int sibling = _nodes[parent].child1 == leaf ? _nodes[parent].child2 : _nodes[parent].child1;
    if (grand == kNull) {
        _root = sibling;
        _nodes[sibling].parent = kNull;
        FreeNode(parent);
        return;
    }
    if (_nodes[grand].child1 == parent) _nodes[grand].child1 = sibling;
    else _nodes[grand].child2 = sibling;
    _nodes[sibling].parent = grand;
    FreeNode(parent);
    int index = grand;
    while (index != kNull) {
        index = Balance(index);
        Node& n = _nodes[index];
        n.box = Aabb::Union(_nodes[n.child1].box, _nodes[n.child2].box);
        n.height = 1 + std::max(_nodes[n.child1].height, _nodes[n.child2].height);
        index = n.parent;
    }
}

// One tree rotation when a's subtrees differ in height by more than one; returns the subtree root.
int AabbTree::Balance(int iA) {
    Node& A = _nodes[iA];
    if (A.IsLeaf() || A.height < 2) return iA;
    const int iB = A.child1, iC = A.child2;
    const int balance = _nodes[iC].height - _nodes[iB].height;
    auto rotate = [&](int iUp, int iStay) {
        // iUp (a child of A with two children) becomes the parent of A.
        Node& U = _nodes[iUp];
        const int iF = U.child1, iG = U.child2;
        U.child1 = iA;
        U.parent = _nodes[iA].parent;
        _nodes[iA].parent = iUp;
        if (U.parent != kNull) {
            if (_nodes[U.parent].child1 == iA) _nodes[U.parent].child1 = iUp;
            else _nodes[U.parent].child2 = iUp;
        } else {
            _root = iUp;
        }
        // The taller grandchild stays directly under the raised node and the shorter goes to A.
        // With B of height 0 and C's children of heights 1 and 0, A drops to height 1 and C ends
        // at 2, where the subtree was 3 high.
        const bool fTaller = _nodes[iF].height > _nodes[iG].height;
        const int keep = fTaller ? iF : iG;
        const int give = fTaller ? iG : iF;
        U.child2 = keep;
        Node& a = _nodes[iA];
        if (a.child1 == iUp) a.child1 = give;
        else a.child2 = give;
        _nodes[give].parent = iA;
        // A is refitted before U, whose box and height are built from A's.
        a.box = Aabb::Union(_nodes[iStay].box, _nodes[give].box);
        a.height = 1 + std::max(_nodes[iStay].height, _nodes[give].height);
        U.box = Aabb::Union(a.box, _nodes[keep].box);
        U.height = 1 + std::max(a.height, _nodes[keep].height);
        return iUp;
    };
    // A difference above one means the taller child has height 2 or more, so it has two children
    // to share out.
    if (balance > 1) return rotate(iC, iB);
    if (balance < -1) return rotate(iB, iC);
    return iA;
}

}  // namespace Eng
