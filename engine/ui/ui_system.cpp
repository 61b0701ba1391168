/*
 * Lays out the registered canvases, flattens them into sorted lists of graphics, and uses those
 * same lists both to find what a finger touches and to draw. OnInput refreshes the lists and then
 * sends the pointer events; Draw refreshes them again, so changes made in between are shown. A
 * snapshot of the object trees and a flat array of their values decide how much a refresh has to
 * rebuild. Handlers can destroy objects, so the lists and the pointer states reach them through
 * handles.
 */
#include "engine/ui/ui_system.h"

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/detail/math2d.h"
#include "engine/ui/draw_context.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>
#include <unordered_map>

namespace engine::ui {

using namespace detail;

namespace {

// One graphic with everything inherited from its parents already resolved, so hit tests and
// drawing need no walk up the tree. The raw graphic pointer may be used only after the handle has
// been found alive.
struct Item {
    Handle<Component> handle;
    Graphic* graphic = nullptr;
    glm::mat3 m{1.0f};
    glm::mat3 inv{1.0f};
    bool invertible = false;
    Rect rect;
    float alpha = 1;
    std::optional<Rect> clip;
    bool blocks = true;
    bool draw = true;
};

// A root canvas's lists are numbered from its own base: the root is in the
// sequence number's high bits.
constexpr int kRootSeqShift = 20;

// Lists are drawn in rising order, then rising seq. The third list of root 2 has seq 2 * 1048576 +
// 2 = 2097154, and shifting that right by 20 gives back root 2.
struct DrawList {
    int order = 0;
    int seq = 0;
    std::vector<Item> items;
    std::size_t root() const { return static_cast<std::size_t>(seq >> kRootSeqShift); }
};

// What one finger is doing, kept from its press to its release. The handles are the lasting
// record; the raw pointers inside data are refilled from them by Refresh.
struct PointerState {
    PointerEventData data;
    Handle<Object> enter, press, drag;
    std::vector<Handle<Object>> hovered;
    bool noThreshold = false;
};

// An EventTrigger takes only the kinds of events someone listens to.
template <class I> bool Accepts(Component& c) {
    auto* t = dynamic_cast<EventTrigger*>(&c);
    if (!t)
        return true;
    if constexpr (std::is_same_v<I, IPointerDownHandler>)
        return !t->onPointerDown.Empty();
    if constexpr (std::is_same_v<I, IPointerUpHandler>)
        return !t->onPointerUp.Empty();
    if constexpr (std::is_same_v<I, IPointerClickHandler>)
        return !t->onPointerClick.Empty();
    if constexpr (std::is_same_v<I, IPointerEnterHandler>)
        return !t->onPointerEnter.Empty();
    if constexpr (std::is_same_v<I, IPointerExitHandler>)
        return !t->onPointerExit.Empty();
    if constexpr (std::is_same_v<I, IBeginDragHandler>)
        return !t->onBeginDrag.Empty();
    if constexpr (std::is_same_v<I, IDragHandler>)
        return !t->onDrag.Empty();
    if constexpr (std::is_same_v<I, IEndDragHandler>)
        return !t->onEndDrag.Empty();
    // Kinds not tested above, such as IInitializePotentialDragHandler, are accepted without a
    // listener.
    return true;
}

template <class I> bool Handles(const Object& o) {
    for (auto& c : o.components())
        if (!c->destroyed() && c->isActiveAndEnabled())
            if (dynamic_cast<I*>(c.get()) && Accepts<I>(*c))
                return true;
    return false;
}

// The nearest object at or above `start` with a live handler of kind I.
template <class I> Object* HandlerOf(Object* start) {
    // The search starts at the hit object itself, so touching a label inside a button finds the
    // button when the label has no handler of its own.
    for (Object* o = start; o; o = o->parent())
        if (o->activeInHierarchy() && !o->destroyed() && Handles<I>(*o))
            return o;
    return nullptr;
}

// Runs `fn` on every live handler of kind I on `obj`.
template <class I, class Fn> void Execute(Object* obj, Fn&& fn) {
    if (!obj)
        return;
    // Handles are gathered first because a handler may add, remove or destroy components, which
    // would break iteration over the live list. Each one is checked again just before its turn.
    std::vector<Handle<Component>> hs;
    for (auto& c : obj->components())
        hs.push_back(c->handle());
    for (auto& h : hs) {
        Component* c = h.get();
        if (!c || c->destroyed() || !c->isActiveAndEnabled())
            continue;
        if (auto* i = dynamic_cast<I*>(c); i && Accepts<I>(*c))
            fn(*i);
    }
}

bool Contains(const std::vector<Handle<Object>>& v, const Object* o) {
    return std::any_of(v.begin(), v.end(), [o](const Handle<Object>& h) { return h.get() == o; });
}

} // namespace

// Holds the canvases, their snapshot, the lists made from it and the state of each finger. The
// snapshot's raw pointers may be followed only after StructureKept has returned true or Snapshot
// has just run.
struct UiSystem::Impl {
    // One object of a canvas tree as it stood at the last structural build: what
    // the lists depend on, kept so a frame can tell whether anything moved without
    // walking the hierarchy's components again.
    struct Node {
        Handle<Object> handle;
        Object* obj = nullptr;
        std::vector<Object*> children;     // all of them, as the object lists them
        std::vector<std::uint8_t> childOn; // active and not destroyed, per child
        std::vector<const Component*> comps;
        RectTransform* rt = nullptr;
        std::vector<CanvasGroup*> groups;
        Canvas* canvas = nullptr; // a nested canvas (root canvases are in `roots`)
        Mask* mask = nullptr;
        std::vector<Graphic*> graphics;
        // Indices rather than pointers, because the node vector reallocates while the tree is
        // being recorded.
        std::vector<std::size_t> kids; // node indices of the children that are on
    };
    struct Root {
        Canvas* canvas = nullptr;
        RectTransform* rt = nullptr;
        CanvasScaler* scaler = nullptr; // its first scaler at the snapshot
        std::size_t node = 0;
        std::vector<ContentSizeFitter*> fitters; // in the order RebuildLayout runs them
        std::vector<LayoutGroup*> groups;
        // Its tree's nodes are [nodeBegin, nodeEnd) and its values
        // [sigBegin, sigEnd) of the signature: a change there rebuilds its lists alone.
        std::size_t nodeBegin = 0, nodeEnd = 0, sigBegin = 0, sigEnd = 0;
        bool stale = false; // transforms synced since its lists were built
    };

    std::vector<Handle<Canvas>> canvases;
    std::vector<DrawList> lists;
    std::unordered_map<int, PointerState> pointers;
    // Whether each finger's latest hit test found anything; IsPointerOverUI reads it without
    // another test.
    std::unordered_map<int, bool> over;
    std::unique_ptr<SpriteCache> sprites;
    const gfx::Renderer* spritesFor = nullptr;
    Handle<Component> focused;
    World* world = nullptr;
    int seq = 0;

    // Snapshot of the last build.
    bool built = false;
    bool dirty = true;
    std::vector<std::pair<const Canvas*, bool>> canvasState; // registered, drawn as a root
    std::vector<char> canvasEnabled;                         // their enabled flags
    // The world's structure stamp when the trees were last found unchanged.
    std::uint64_t structureSeen = 0;
    const World* structureOf = nullptr;
    std::vector<Node> nodes;
    std::vector<Root> roots;
    // The signature holds the values as the last walk left them, and scratch receives the current
    // ones for comparison.
    std::vector<float> signature, scratch;
    std::size_t signatureSize = 0;
    std::size_t builds = 0;
    std::vector<char> redo; // per root, scratch for Refresh
    // The trees were snapshot anew without lists: the old lists' roots are gone.
    bool listsOutdated = false;

    // Looks at the object's own flags only. That is enough here, since recording never descends
    // below an object that is off.
    static bool On(const Object* o) { return o->activeSelf() && !o->destroyed(); }

    static bool DrawnAsRoot(const Canvas* c) {
        return c && c->isActiveAndEnabled() && c->isRootCanvas();
    }

    // Both vectors run parallel to canvases, index for index; the comparisons later rely on that.
    void TakeCanvasState() {
        canvasState.clear();
        canvasEnabled.clear();
        for (const auto& h : canvases) {
            const Canvas* c = h.get();
            canvasState.emplace_back(c, DrawnAsRoot(c));
            canvasEnabled.push_back(c && c->enabled());
        }
    }

    void SeeStructure() {
        structureOf = world;
        structureSeen = world ? world->structureStamp() : 0;
    }

    // Appends the object and everything switched on below it, parents before children, so that one
    // tree fills one unbroken range of nodes.
    std::size_t Record(Object& obj, Root& root) {
        const std::size_t index = nodes.size();
        nodes.emplace_back();
        {
            Node& n = nodes.back();
            n.handle = obj.handle();
            n.obj = &obj;
            n.children = obj.children();
            for (Object* ch : n.children)
                n.childOn.push_back(On(ch) ? 1 : 0);
            for (auto& c : obj.components()) {
                n.comps.push_back(c.get());
                if (auto* g = dynamic_cast<Graphic*>(c.get()))
                    n.graphics.push_back(g);
            }
            n.rt = obj.GetComponent<RectTransform>();
            n.groups = obj.GetComponents<CanvasGroup>();
            if (auto* c = obj.GetComponent<Canvas>(); c && !c->isRootCanvas())
                n.canvas = c;
            n.mask = obj.GetComponent<Mask>();
        }
        // Fitters run from the leaves up, groups from the top down.
        if (auto* g = obj.GetComponent<LayoutGroup>())
            root.groups.push_back(g);
        for (Object* ch : obj.children()) {
            if (!On(ch))
                continue;
            const std::size_t kid = Record(*ch, root);
            // The node is looked up again by index: the recursive call may have grown the vector,
            // which would leave an earlier reference dangling.
            nodes[index].kids.push_back(kid);
        }
        // Pushed after the children, while the layout group was pushed before them. For a panel
        // with one child, fitters run child then panel, and groups run panel then child.
        if (auto* f = obj.GetComponent<ContentSizeFitter>())
            root.fitters.push_back(f);
        return index;
    }

    // Records the trees afresh and assigns each root its ranges, but builds no lists. BuildLists
    // or SyncOnly must follow, since the signature does not match the new ranges until then.
    void Snapshot() {
        nodes.clear();
        roots.clear();
        TakeCanvasState();
        for (auto& [c, isRoot] : canvasState) {
            if (!isRoot)
                continue;
            Root r;
            r.canvas = const_cast<Canvas*>(c);
            r.rt = &r.canvas->rectTransform();
            r.scaler = r.canvas->GetComponent<CanvasScaler>();
            r.nodeBegin = nodes.size();
            r.node = Record(r.canvas->object(), r);
            r.nodeEnd = nodes.size();
            roots.push_back(std::move(r));
        }
        signatureSize = 0;
        for (Root& r : roots) {
            r.sigBegin = signatureSize;
            // The size is counted by the same walk that later writes the values, so the two agree.
            // A root with a rect transform and one child that has a rect transform and a graphic
            // takes 11 + 19 + 19 + 2 = 51 floats.
            WalkRoot(r, [this](auto... v) { signatureSize += sizeof...(v); });
            r.sigEnd = signatureSize;
        }
        built = true;
        SeeStructure();
    }

    // SameStructure, skipped while the world's structure stamp stands still: then
    // only a canvas's own enabled flag can have changed.
    bool StructureKept() {
        // With an unchanged stamp in the same world, comparing the canvases and their enabled
        // flags replaces the walk over every node.
        if (world && structureOf == world && structureSeen == world->structureStamp() &&
            canvases.size() == canvasState.size()) {
            bool same = true;
            for (std::size_t i = 0; i < canvases.size() && same; ++i) {
                const Canvas* c = canvases[i].get();
                same = c == canvasState[i].first && (c && c->enabled()) == (canvasEnabled[i] != 0);
            }
            if (same)
                return true;
        }
        if (!SameStructure())
            return false;
        // The trees turned out the same although the stamp or a flag had moved. Both are stored
        // again, so the next call can take the short way; otherwise the full comparison would run
        // every time.
        for (std::size_t i = 0; i < canvases.size(); ++i) {
            const Canvas* c = canvases[i].get();
            canvasEnabled[i] = c && c->enabled();
        }
        SeeStructure();
        return true;
    }

    // True when no object of the trees was added, removed, re-parented, switched
    // on or off, or changed its components since the snapshot.
    bool SameStructure() const {
        // The sizes must match before the loop may index canvasState.
        if (canvases.size() != canvasState.size())
            return false;
        for (std::size_t i = 0; i < canvases.size(); ++i) {
            const Canvas* c = canvases[i].get();
            if (canvasState[i] != std::pair(c, DrawnAsRoot(c)))
                return false;
        }
        for (const Node& n : nodes) {
            // The handle is tested first, since the stored pointer may be followed only while the
            // object still exists.
            if (n.handle.get() != n.obj || n.obj->destroyed())
                return false;
            const auto& ch = n.obj->children();
            if (ch != n.children)
                return false;
            for (std::size_t i = 0; i < ch.size(); ++i)
                if ((On(ch[i]) ? 1 : 0) != n.childOn[i])
                    return false;
            const auto& comps = n.obj->components();
            if (comps.size() != n.comps.size())
                return false;
            // Component pointers are compared by address and not followed, because the recorded
            // ones may be gone. A different order also counts as a change.
            for (std::size_t i = 0; i < comps.size(); ++i)
                if (comps[i].get() != n.comps[i])
                    return false;
        }
        return true;
    }

    // Repeats the layout from the recorded components without searching the trees. Enabled flags
    // are read at this point because switching a component off does not by itself force a new
    // snapshot.
    void ApplyLayout() const {
        for (const Root& r : roots) {
            for (ContentSizeFitter* f : r.fitters)
                if (f->enabled())
                    f->Apply();
            for (LayoutGroup* g : r.groups)
                if (g->enabled())
                    g->ApplyLayout();
        }
    }

    // Every value the lists are computed from, in snapshot order (as many as
    // `signatureSize`, counted at the snapshot).
    void Capture(std::vector<float>& out) const {
        out.resize(signatureSize);
        for (const Root& r : roots)
            CaptureRoot(r, out);
    }

    // Writes one root's values into its own range, so out must already hold signatureSize floats.
    void CaptureRoot(const Root& r, std::vector<float>& out) const {
        float* p = out.data() + r.sigBegin;
        // A fold over the comma operator runs left to right, which keeps the values in the order
        // they were passed.
        WalkRoot(r, [&p](auto... v) { ((*p++ = static_cast<float>(v)), ...); });
    }

    template <class Put> void WalkRoot(const Root& r, Put&& put) const {
        {
            // A root canvas's rect and matrix follow from its pivot, the screen and
            // its scaler's settings alone (whether it is still a root is checked
            // with the structure).
            const RectTransform& rt = *r.rt;
            const glm::vec2 size = r.canvas->screenSize();
            const CanvasScaler* sc = r.scaler;
            // Both branches write eleven values. Switching the scaler off must not shift the
            // values behind it, or the walk would no longer fit the range that was counted.
            if (sc && !sc->destroyed() && sc->enabled())
                put(r.canvas->sortingOrder, rt.pivot.x, rt.pivot.y, size.x, size.y, 1,
                    static_cast<int>(sc->uiScaleMode), sc->scaleFactor, sc->referenceResolution.x,
                    sc->referenceResolution.y, sc->matchWidthOrHeight);
            else
                put(r.canvas->sortingOrder, rt.pivot.x, rt.pivot.y, size.x, size.y, 0, 0, 0, 0, 0,
                    0);
        }
        for (std::size_t i = r.nodeBegin; i < r.nodeEnd; ++i) {
            const Node& n = nodes[i];
            if (RectTransform* rt = n.rt) {
                const Transform& t = rt->transform();
                glm::vec3 p = t.localPosition(), sc = t.localScale();
                glm::quat q = t.localRotation();
                put(rt->anchorMin.x, rt->anchorMin.y, rt->anchorMax.x, rt->anchorMax.y, rt->pivot.x,
                    rt->pivot.y, rt->anchoredPosition.x, rt->anchoredPosition.y, rt->sizeDelta.x,
                    rt->sizeDelta.y, p.x, p.y, p.z, sc.x, sc.y, q.w, q.x, q.y, q.z);
            }
            // Values of disabled components are written too, because the number of values must
            // depend on the structure alone.
            for (const CanvasGroup* g : n.groups)
                put(g->enabled(), g->alpha, g->blocksRaycasts, g->ignoreParentGroups);
            if (const Canvas* c = n.canvas)
                put(c->enabled(), c->overrideSorting, c->sortingOrder);
            if (const Mask* mk = n.mask)
                put(mk->enabled(), mk->showMaskGraphic);
            for (const Graphic* g : n.graphics)
                put(g->enabled(), g->destroyed());
        }
    }

    // Walks one node and its subtree depth first. What a parent passes down arrives by value, so a
    // change made for one branch does not leak into its siblings.
    void Visit(std::size_t index, const Rect& rect, const glm::mat3& m, float alpha, bool blocks,
               std::optional<Rect> clip, std::size_t list) {
        const Node& n = nodes[index];
        for (auto* g : n.groups) {
            if (!g->enabled())
                continue;
            // Groups multiply: 0.5 inside 0.5 gives 0.25. One that ignores its parents starts over
            // from its own alpha and blocking flag, so the same child would get 0.5.
            if (g->ignoreParentGroups) {
                alpha = g->alpha;
                blocks = g->blocksRaycasts;
            } else {
                alpha *= g->alpha;
                blocks = blocks && g->blocksRaycasts;
            }
        }
        if (Canvas* c = n.canvas) {
            // A disabled nested canvas hides its whole subtree, not only its own graphics.
            if (!c->enabled())
                return;
            // A canvas with its own sorting gets a separate list, so it can end up above or below
            // its parent's graphics. Alpha, blocking and clip are still inherited. The list is
            // kept as an index because push_back may move the elements.
            if (c->overrideSorting) {
                lists.push_back({c->sortingOrder, seq++, {}});
                list = lists.size() - 1;
            }
        }
        std::optional<Rect> childClip = clip;
        Mask* mask = n.mask;
        if (mask && !mask->enabled())
            mask = nullptr;
        if (mask) {
            // The clip is the box around the four transformed corners, cut down by the clip
            // already in force, so nested masks can only narrow it.
            glm::vec2 c[4] = {Apply(m, rect.Min()), Apply(m, {rect.x, rect.y + rect.h}),
                              Apply(m, rect.Max()), Apply(m, {rect.x + rect.w, rect.y})};
            Rect box = Bounds(c, 4);
            childClip = clip ? Intersect(*clip, box) : box;
        }
        for (Graphic* g : n.graphics) {
            if (g->destroyed() || !g->enabled())
                continue;
            Item it;
            it.handle = g->handle();
            it.graphic = g;
            it.m = m;
            // A matrix scaled to zero has no inverse. Such an item stays in the list, but hit
            // tests pass over it.
            it.invertible = Invertible(m);
            if (it.invertible)
                it.inv = glm::inverse(m);
            it.rect = rect;
            it.alpha = alpha;
            // The inherited clip, not childClip: a mask does not cut its own graphic, only what
            // lies below it.
            it.clip = clip;
            it.blocks = blocks;
            // A hidden mask graphic is left undrawn but can still be hit, since the raycast does
            // not look at this flag.
            it.draw = !(mask && !mask->showMaskGraphic);
            lists[list].items.push_back(it);
        }
        // Children come after the node's own graphics, so they are drawn over them, and later
        // siblings over earlier ones.
        for (std::size_t kid : n.kids) {
            if (RectTransform* crt = nodes[kid].rt) {
                crt->SyncTransformIn(rect);
                Visit(kid, crt->RectIn(rect), m * crt->LocalMatrixIn(rect), alpha, blocks,
                      childClip, list);
            } else {
                // An object without a rect transform is transparent to layout: its children are
                // placed in the rect and matrix of the nearest ancestor that has one.
                Visit(kid, rect, m, alpha, blocks, childClip, list);
            }
        }
    }

    // Root i's lists; their sequence numbers start at i's own base, so sorting
    // lists made at different times orders them as one walk of all roots would.
    void VisitRoot(std::size_t i) {
        Root& r = roots[i];
        RectTransform& rt = r.canvas->rectTransform();
        seq = static_cast<int>(i) << kRootSeqShift;
        lists.push_back({r.canvas->sortingOrder, seq++, {}});
        Visit(r.node, rt.rect(), rt.LocalToScreen(), 1.0f, true, std::nullopt, lists.size() - 1);
        // The walk laid transforms out: the signature holds what it left.
        CaptureRoot(r, signature);
        r.stale = false;
    }

    // Since seq follows the walk, lists of equal order keep tree order. A nested canvas with
    // sortingOrder -1 goes beneath a root of order 0, even its own.
    void SortLists() {
        std::stable_sort(lists.begin(), lists.end(), [](const DrawList& a, const DrawList& b) {
            return a.order != b.order ? a.order < b.order : a.seq < b.seq;
        });
        ++builds;
    }

    // Rebuilds everything from the current snapshot, and must do so after a new one, because the
    // old lists are numbered by the former roots.
    void BuildLists() {
        listsOutdated = false;
        lists.clear();
        signature.resize(signatureSize);
        for (std::size_t i = 0; i < roots.size(); ++i)
            VisitRoot(i);
        SortLists();
    }

    // New lists for the roots marked in `which`, the others' kept.
    void BuildListsOf(const std::vector<char>& which) {
        // The old lists go first: the new ones carry the same root numbers and would be erased
        // along with them.
        std::erase_if(lists, [&which](const DrawList& l) { return which[l.root()] != 0; });
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (which[i])
                VisitRoot(i);
        SortLists();
    }

    // What the lists' walk does to transforms, without building lists: rect
    // transforms take their layout (and pick up moved transforms).
    void Sync(std::size_t index, const Rect& rect) {
        // Follows the same path as Visit, including the stop at a disabled nested canvas, so both
        // leave the transforms alike.
        const Node& n = nodes[index];
        if (n.canvas && !n.canvas->enabled())
            return;
        for (std::size_t kid : n.kids) {
            if (RectTransform* crt = nodes[kid].rt) {
                crt->SyncTransformIn(rect);
                Sync(kid, crt->RectIn(rect));
            } else {
                Sync(kid, rect);
            }
        }
    }

    void SyncRoot(Root& r) {
        Sync(r.node, r.canvas->rectTransform().rect());
        CaptureRoot(r, signature);
        // The signature now matches the transforms although the lists do not, so a comparison of
        // values alone would miss it; this flag records the difference.
        r.stale = true;
    }

    void SyncOnly() {
        listsOutdated = true;
        signature.resize(signatureSize);
        for (Root& r : roots)
            SyncRoot(r);
    }

    // Lays the canvases out and brings the lists up to date: a new snapshot when
    // the trees changed shape, new lists when a value they depend on changed,
    // nothing otherwise. Layout runs once per call either way. Without `lists`
    // (nobody draws, hit-tests or asks this frame) only the layout reaches the
    // transforms and the lists are built when next needed.
    void Refresh(UiSystem& self, bool needLists = true) {
        // Dropping dead canvases changes the count, which StructureKept then sees as a change of
        // structure.
        std::erase_if(canvases, [](const Handle<Canvas>& h) { return !h; });
        if (dirty || !built || !StructureKept()) {
            // Cleared before the layout runs, so a SetDirty made during it still counts for the
            // next refresh.
            dirty = false;
            self.UpdateLayout();
            Snapshot();
            needLists ? BuildLists() : SyncOnly();
            return;
        }
        // Safe to follow the recorded pointers from here on, as the structure has just been
        // confirmed. Layout must come before Capture, so that the values it changes are compared
        // in the same call.
        ApplyLayout();
        Capture(scratch);
        if (needLists && listsOutdated) {
            BuildLists();
            return;
        }
        // Only the roots whose values moved are walked again (and, when lists
        // are wanted, those synced without lists since their last build).
        redo.assign(roots.size(), 0);
        bool any = false;
        for (std::size_t i = 0; i < roots.size(); ++i) {
            const Root& r = roots[i];
            // Compares bits, not numbers: a NaN that stays put does not force a rebuild each time,
            // while a change from 0.0 to -0.0 does count as a move.
            const bool moved =
                std::memcmp(scratch.data() + r.sigBegin, signature.data() + r.sigBegin,
                            (r.sigEnd - r.sigBegin) * sizeof(float)) != 0;
            // A stale root has matching values but old lists. This happens when it moved during a
            // refresh that needed no lists and a later one does need them.
            redo[i] = moved || (needLists && r.stale);
            if (redo[i] && !needLists)
                SyncRoot(roots[i]);
            any = any || redo[i];
        }
        if (any && needLists)
            BuildListsOf(redo);
    }

    // Goes through lists and items backwards, so the topmost graphic comes first. With first set
    // it stops at the first match, otherwise it appends each match to all; the caller passes
    // exactly one of the two.
    void RaycastInto(glm::vec2 p, std::vector<Object*>* all, Object** first) {
        for (auto l = lists.rbegin(); l != lists.rend(); ++l) {
            for (auto it = l->items.rbegin(); it != l->items.rend(); ++it) {
                Component* c = it->handle.get();
                if (!c || !it->graphic->raycastTarget || !it->blocks)
                    continue;
                // The clip is tested with the screen point itself, while the graphic gets the
                // point carried into its own space by the inverse matrix.
                if (!it->invertible || (it->clip && !it->clip->Contains(p)))
                    continue;
                // The walk up the parents last: most graphics are not under the finger.
                if (!it->graphic->HitTestLocal(Apply(it->inv, p), it->rect) ||
                    !c->isActiveAndEnabled())
                    continue;
                if (first) {
                    *first = &c->object();
                    return;
                }
                all->push_back(&c->object());
            }
        }
    }

    // Uses the lists as they stand, so callers must have refreshed them with lists first.
    Object* Hit(glm::vec2 p) {
        Object* o = nullptr;
        RaycastInto(p, nullptr, &o);
        return o;
    }

    // Copies the handles into the raw pointers that handlers see; a target destroyed since then
    // reads as null. It has to be repeated whenever a handle changes.
    void Refresh(PointerState& st) {
        st.data.pointerEnter = st.enter.get();
        st.data.pointerPress = st.press.get();
        st.data.pointerDrag = st.drag.get();
    }

    // Sends exits to objects no longer under the finger, enters to new ones.
    // True when `hit` and its parents are exactly the objects hovered already.
    static bool SameHover(const PointerState& st, Object* hit) {
        // The hovered chain is stored from the hit object up to the topmost parent, so both are
        // walked in step. The final length check catches a chain that has become shorter.
        std::size_t i = 0;
        for (Object* o = hit; o; o = o->parent(), ++i)
            if (i >= st.hovered.size() || st.hovered[i].get() != o)
                return false;
        return i == st.hovered.size();
    }

    void Hover(PointerState& st, Object* hit) {
        // A finger resting on the same objects sends nothing (most frames).
        if (SameHover(st, hit)) {
            st.enter = hit ? hit->handle() : Handle<Object>();
            Refresh(st);
            return;
        }
        // Moving from button A to button B in the same panel compares A, panel with B, panel: A
        // gets an exit, B an enter and the panel nothing.
        std::vector<Handle<Object>> chain;
        for (Object* o = hit; o; o = o->parent())
            chain.push_back(o->handle());
        st.enter = hit ? hit->handle() : Handle<Object>();
        Refresh(st);
        for (auto& h : st.hovered)
            if (Object* o = h.get(); o && !Contains(chain, o))
                Execute<IPointerExitHandler>(
                    o, [&](IPointerExitHandler& x) { x.OnPointerExit(st.data); });
        auto old = std::move(st.hovered);
        // Enters run from the outermost object inwards, the reverse of the exits above.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            if (Object* o = it->get(); o && !Contains(old, o))
                Execute<IPointerEnterHandler>(
                    o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(st.data); });
        st.hovered = std::move(chain);
    }

    // Starts a finger: finds the hit object, sends the enters, then the down event, and settles
    // which objects will own the click and the drag. Those owners stay fixed while the finger
    // moves, except that a drag can take the press away.
    void Press(const Touch& t) {
        PointerState& st = pointers[t.fingerId];
        st = PointerState{};
        PointerEventData& d = st.data;
        d.pointerId = t.fingerId;
        d.position = d.pressPosition = t.position;
        d.eligibleForClick = true;
        Object* hit = Hit(t.position);
        over[t.fingerId] = hit != nullptr;

        // A tap outside the focused field ends its edit.
        if (auto* f = dynamic_cast<InputField*>(focused.get())) {
            bool inside = false;
            for (Object* o = hit; o; o = o->parent())
                if (o == &f->object())
                    inside = true;
            if (!inside)
                f->DeactivateInputField();
        }

        Hover(st, hit);
        // The nearest object that takes a down event owns the press. Only when there is none does
        // the nearest click handler own it, so an object that handles clicks alone can still be
        // clicked.
        Object* press = HandlerOf<IPointerDownHandler>(hit);
        if (press)
            Execute<IPointerDownHandler>(press,
                                         [&](IPointerDownHandler& x) { x.OnPointerDown(d); });
        else
            press = HandlerOf<IPointerClickHandler>(hit);
        st.press = press ? press->handle() : Handle<Object>();
        // Searched separately from the press, so a button inside a parent that handles drags can
        // be pressed while the parent waits for a drag.
        Object* drag = HandlerOf<IDragHandler>(hit);
        st.drag = drag ? drag->handle() : Handle<Object>();
        Refresh(st);
        if (drag) {
            // One handler on the object refusing the threshold is enough to drop it for all of
            // them.
            Execute<IDragHandler>(drag, [&](IDragHandler& x) {
                if (!x.UseDragThreshold())
                    st.noThreshold = true;
            });
            Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& x) { x.OnInitializePotentialDrag(d); });
        }
    }

    // Also runs for resting fingers. Without movement it skips the hit test and the drag event,
    // but still refreshes the pointers.
    void Move(PointerState& st, const Touch& t, float threshold) {
        PointerEventData& d = st.data;
        d.delta = t.position - d.position;
        d.position = t.position;
        if (d.delta != glm::vec2(0.0f)) {
            Object* hit = Hit(t.position);
            over[t.fingerId] = hit != nullptr;
            Hover(st, hit);
        }
        Object* drag = st.drag.get();
        if (drag && !d.dragging) {
            glm::vec2 moved = d.position - d.pressPosition;
            // Compares squared lengths: with a threshold of 10, a move of (6, 8) gives 100 and
            // starts the drag, while (6, 7) gives 85 and does not.
            bool start = st.noThreshold ? moved != glm::vec2(0.0f) || d.delta != glm::vec2(0.0f)
                                        : glm::dot(moved, moved) >= threshold * threshold;
            if (start) {
                d.dragging = true;
                Refresh(st);
                Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& x) { x.OnBeginDrag(d); });
                // A drag owned by another object ends the press early: the pressed one gets its up
                // event and loses the click. When both are the same object, as with a slider, the
                // press goes on.
                if (Object* press = st.press.get(); press && press != drag) {
                    Execute<IPointerUpHandler>(press,
                                               [&](IPointerUpHandler& x) { x.OnPointerUp(d); });
                    d.eligibleForClick = false;
                    st.press.reset();
                }
            }
        }
        Refresh(st);
        if (d.dragging && d.delta != glm::vec2(0.0f))
            if (Object* dr = st.drag.get())
                Execute<IDragHandler>(dr, [&](IDragHandler& x) { x.OnDrag(d); });
    }

    // Ends a finger in a fixed order: last movement, up, click, end of drag, exits. A canceled
    // finger gets all of these except the click, so controls can still reset themselves.
    void Release(PointerState& st, const Touch& t, bool canceled, float threshold) {
        Move(st, t, threshold);
        PointerEventData& d = st.data;
        Object* hit = Hit(t.position);
        over[t.fingerId] = hit != nullptr;
        Refresh(st);
        if (Object* press = st.press.get()) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& x) { x.OnPointerUp(d); });
            Object* click = HandlerOf<IPointerClickHandler>(hit);
            // A click needs the release to land on the object that owns the press; letting go
            // elsewhere sends only the up event.
            if (!canceled && d.eligibleForClick && click == press) {
                float now = world ? static_cast<float>(world->clock().unscaledTime) : 0.0f;
                d.clickCount = now - d.clickTime < 0.3f ? d.clickCount + 1 : 1;
                d.clickTime = now;
                Execute<IPointerClickHandler>(
                    press, [&](IPointerClickHandler& x) { x.OnPointerClick(d); });
            }
        }
        if (d.dragging)
            if (Object* drag = st.drag.get())
                Execute<IEndDragHandler>(drag, [&](IEndDragHandler& x) { x.OnEndDrag(d); });
        d.dragging = false;
        // No object is hit any more, so everything still hovered gets its exit.
        Hover(st, nullptr);
    }
};

UiSystem::UiSystem() : impl_(std::make_unique<Impl>()) {}
UiSystem::~UiSystem() = default;

// Returns the world's system and adds one if there is none, so repeated calls share a single
// instance.
UiSystem& UiSystem::Ensure(World& world) {
    UiSystem* s = world.GetSystem<UiSystem>();
    if (!s)
        s = world.AddSystem<UiSystem>();
    s->impl_->world = &world;
    return *s;
}

UiSystem* UiSystem::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<UiSystem>() : nullptr;
}

// Refreshes and tests the point right away, unlike the overload for a finger, which returns a
// stored answer.
bool UiSystem::IsPointerOverUI(glm::vec2 screenPoint) {
    UiSystem* s = Current();
    return s && s->Raycast(screenPoint) != nullptr;
}

bool UiSystem::IsPointerOverUI(int fingerId) {
    UiSystem* s = Current();
    if (!s)
        return false;
    auto it = s->impl_->over.find(fingerId);
    // An unknown finger counts as not over the interface.
    return it != s->impl_->over.end() && it->second;
}

// Queries rebuild the lists: the interface may have changed since the input phase.
std::vector<Object*> UiSystem::RaycastAll(glm::vec2 screen) {
    impl_->Refresh(*this);
    // Topmost first. An object with several graphics under the point appears once for each.
    std::vector<Object*> out;
    impl_->RaycastInto(screen, &out, nullptr);
    return out;
}

Object* UiSystem::Raycast(glm::vec2 screen) {
    impl_->Refresh(*this);
    return impl_->Hit(screen);
}

void UiSystem::SetScreenSize(glm::vec2 size) {
    // Written as a negated test so that NaN, which fails every comparison, is rejected too.
    if (!(size.x >= 1 && size.y >= 1) || !Finite(size)) {
        Log::Warning("UiSystem: screen size must be positive, kept " +
                     std::to_string(screenSize_.x) + "x" + std::to_string(screenSize_.y));
        return;
    }
    screenSize_ = size;
}

void UiSystem::UpdateLayout() {
    std::erase_if(impl_->canvases, [](const Handle<Canvas>& h) { return !h; });
    // A copy, so that a canvas registered during layout cannot invalidate the loop.
    auto canvases = impl_->canvases;
    for (auto& h : canvases)
        if (Canvas* c = h.get(); c && c->isActiveAndEnabled() && c->isRootCanvas())
            RebuildLayout(c->object());
}

InputField* UiSystem::focusedField() const {
    auto* f = dynamic_cast<InputField*>(impl_->focused.get());
    // A disabled field reads as unfocused, though the handle is kept and it counts again once
    // enabled.
    return f && f->isActiveAndEnabled() ? f : nullptr;
}

void UiSystem::SetFocusedField(InputField* field) {
    impl_->focused = field ? field->handle() : Handle<Component>();
}

const PointerEventData* UiSystem::PointerData(int fingerId) const {
    auto it = impl_->pointers.find(fingerId);
    // The pointer stays valid until the finger's entry is erased at its release, so it should not
    // be kept across frames.
    return it == impl_->pointers.end() ? nullptr : &it->second.data;
}

void UiSystem::Register(Canvas& canvas) {
    // Registering the same canvas twice has no effect, so it is neither laid out nor drawn twice.
    for (auto& h : impl_->canvases)
        if (h.get() == &canvas)
            return;
    impl_->canvases.push_back(canvas.handleAs<Canvas>());
    impl_->dirty = true;
}

void UiSystem::SetDirty() {
    impl_->dirty = true;
}

std::size_t UiSystem::listBuilds() const {
    // Counts full and partial rebuilds alike; refreshes that found nothing to do or only synced
    // transforms are not included.
    return impl_->builds;
}

void UiSystem::OnInput(World& world) {
    Impl& m = *impl_;
    m.world = &world;
    const auto& touches = world.input().touches();
    // Headless frames without fingers need the layout, not the lists.
    const float notches = world.input().scrollNotches();
    // The renderer is known from the first Draw on. Known pointers count as well, because a finger
    // that vanished is released with a hit test below.
    m.Refresh(*this, renderer_ || !touches.empty() || !m.pointers.empty() || notches != 0);
    std::vector<int> seen;
    for (const Touch& t : touches) {
        seen.push_back(t.fingerId);
        auto it = m.pointers.find(t.fingerId);
        switch (t.phase) {
        case TouchPhase::Began:
            // The finger is still down as far as this state knows, so the old press is canceled
            // before the new one replaces it.
            if (it != m.pointers.end())
                m.Release(it->second, t, true, dragThreshold);
            m.Press(t);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A finger first seen in mid-movement is treated as if it had just come down.
            if (it == m.pointers.end())
                m.Press(t);
            else
                m.Move(it->second, t, dragThreshold);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (it != m.pointers.end()) {
                m.Release(it->second, t, t.phase == TouchPhase::Canceled, dragThreshold);
                m.pointers.erase(t.fingerId);
            } else {
                // There is no press to end, but the finger still records whether it was over the
                // interface.
                m.over[t.fingerId] = m.Hit(t.position) != nullptr;
            }
            break;
        }
    }
    // Fingers that vanished without an end (input reset): cancel them.
    for (auto it = m.pointers.begin(); it != m.pointers.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            Touch t;
            t.fingerId = it->first;
            // Released at its last known position, so the cancel adds no movement and no extra
            // drag event.
            t.position = it->second.data.position;
            t.phase = TouchPhase::Canceled;
            m.Release(it->second, t, true, dragThreshold);
            it = m.pointers.erase(it);
        } else {
            ++it;
        }
    }
    // A finger that ends this frame is still among the touches, so its answer lasts until the next
    // input pass.
    std::erase_if(m.over, [&](const auto& kv) {
        return std::find(seen.begin(), seen.end(), kv.first) == seen.end();
    });

    // The wheel scrolls the innermost scroll view under the pointer.
    if (notches != 0) {
        ScrollRect* view = nullptr;
        // Climbs from the topmost graphic under the pointer and stops at the first active scroll
        // view, so an outer one does not move along with it.
        for (Object* o = m.Hit(world.input().scrollPosition()); o && !view; o = o->parent())
            if (auto* sr = o->GetComponent<ScrollRect>(); sr && sr->isActiveAndEnabled())
                view = sr;
        if (view)
            view->Scroll(notches);
    }

    // Read after the touches, so a field that lost focus to a tap in this frame gets no keys.
    if (InputField* f = focusedField()) {
        if (world.input().GetKeyDown(KeyCode::Backspace))
            f->Backspace();
        if (world.input().GetKeyDown(KeyCode::Return))
            f->Submit();
    }
}

void UiSystem::OnObjectDestroyed(Object&) {}

void UiSystem::Draw(World& world, gfx::Renderer& renderer) {
    Impl& m = *impl_;
    m.world = &world;
    renderer_ = &renderer;
    glm::vec2 logical = renderer.LogicalSize();
    // A size below one unit, as a minimised window might report, keeps the last usable one.
    if (logical.x >= 1 && logical.y >= 1)
        screenSize_ = logical;
    // The cache belongs to one renderer, so a different renderer gets a new cache.
    if (!m.sprites || m.spritesFor != &renderer) {
        m.sprites = std::make_unique<SpriteCache>(renderer);
        m.spritesFor = &renderer;
    }
    m.Refresh(*this);
    glm::mat3 before = renderer.Transform();
    // The item matrices already lead to the screen, so the caller's transform must not apply on
    // top; it is put back at the end.
    renderer.SetTransform(glm::mat3(1.0f));
    std::optional<Rect> clip;
    bool clipSet = false;
    long frame = world.clock().frameCount;
    float px = renderer.PixelScale();
    for (auto& list : m.lists) {
        for (auto& it : list.items) {
            Component* c = it.handle.get();
            if (!c || !c->isActiveAndEnabled() || !it.draw || it.alpha <= 0.0f)
                continue;
            // The clip is sent only when it changes. The extra flag forces the first call: an
            // unclipped first item equals the initial empty value, and a clip set earlier on the
            // renderer would stay in force.
            if (!clipSet || clip != it.clip) {
                renderer.SetClipRect(it.clip);
                clip = it.clip;
                clipSet = true;
            }
            // Masks that do not overlap leave an area of zero size, where nothing could show.
            if (it.clip && (it.clip->w <= 0 || it.clip->h <= 0))
                continue;
            DrawContext ctx{renderer, *m.sprites,           it.m, it.rect,
                            it.alpha, AxisScale(it.m) * px, frame};
            it.graphic->OnDraw(ctx);
        }
    }
    renderer.SetClipRect(std::nullopt);
    renderer.SetTransform(before);
    m.sprites->Trim(frame);
}

} // namespace engine::ui
