/*
 * Turns a parsed data file into a PrototypeSet. Decoder first walks the object descriptions,
 * building objects, copying in templates, and queueing each component with its data node; only
 * then does decode_fields fill in the values, so a reference may name an object that comes later
 * in the file. Mistakes are reported at the node that caused them through fail and expect, and the
 * code after such a call relies on it not returning. Depth and object count are checked before
 * objects are made.
 */
#include "engine/scene/detail/SceneDecoder.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/detail/Cloner.h"

namespace engine {

// Strips the "#" and leaves the rest to the context: "#door/handle" is looked up as "door/handle".
Object* detail::resolve_ref_string(const DataNode& n, DecodeContext& ctx) {
  if (!n.is_string() || !n.as_string().starts_with("#")) n.expect("a reference \"#id\" or null");
  return ctx.resolve_object(n, n.as_string().substr(1));
}

Component* detail::find_component(Object* o, const ClassInfo& cls) { return o ? o->get(cls) : nullptr; }

Tag detail::decode_tag(const DataNode& n) {
  const std::string text = n.as_string();
  auto tag = Tag::find(text);
  if (!tag) n.fail("expected one of the game's tags, found \"" + text + "\"");
  return *tag;
}

// Writes only as many floats as the list holds, so the caller must preset the optional ones and
// provide room for `count`.
void detail::decode_floats(const DataNode& n, float* out, int count, int min_count, const char* what) {
  if (!n.is_array() || static_cast<int>(n.size()) < min_count || static_cast<int>(n.size()) > count) n.expect(what);
  for (std::size_t i = 0; i < n.size(); ++i) out[i] = n.at(i).as_float();
}

// "#ff8000" gives 1, 128/255 (about 0.5), 0 and an alpha of 1; two more digits set the alpha.
Color detail::decode_color(const DataNode& n) {
  if (n.is_string()) {
    std::string s = n.as_string();
    auto hex = [&](std::size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.f; };
    // Checked before hex is called, since stoi would throw its own error on text without digits
    // and accept a half-valid pair.
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
              s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!ok) n.expect("a colour \"#rrggbb\" or [r, g, b(, a)]");
    return {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.f};
  }
  // A list of three numbers leaves the fourth component as it is set here.
  Color c(1.f);
  if (!n.is_array() || n.size() < 3 || n.size() > 4) n.expect("a colour \"#rrggbb\" or [r, g, b(, a)]");
  for (std::size_t i = 0; i < n.size(); ++i) c[static_cast<int>(i)] = n.at(i).as_float();
  return c;
}

namespace {

// Serves both as the check for unknown keys and as the list shown in the error, so a key newly
// read in object() must be added here too or files using it are refused.
const std::set<std::string, std::less<>> kObjectKeys = {"id",         "name",     "tag",      "layer",
                                                        "active",     "position", "rotation", "scale",
                                                        "components", "children", "instance", "set"};

std::string join(const std::vector<std::string>& v) {
  std::string s;
  for (auto& x : v) s += (s.empty() ? "" : ", ") + x;
  return s;
}

// Holds the state of decoding one file and fills a set owned by the caller. Ids are known only
// within that file, so a new Decoder is needed for each one.
class Decoder : public DecodeContext {
 public:
  explicit Decoder(PrototypeSet& set) : set_(set) {}

  // `depth` counts from 1 for an object at the top of the file.
  Object* object(const DataNode& n, Object* parent, int depth) {
    if (!n.is_object()) n.expect("an object description");
    // Tested on entry, which also bounds the recursion through the children.
    if (depth > SceneDecoder::kMaxObjectDepth) fail_depth(n);
    for (const std::string& k : n.keys())
      if (!kObjectKeys.count(k)) n.find(k)->fail("unknown key \"" + k + "\" (an object has: " + keys_text() + ")");

    Object* o = nullptr;
    // An instance starts as a full copy of the template; the keys below then change only what they
    // mention.
    if (auto inst = n.find("instance")) {
      o = instance(*inst, depth);
    } else {
      make_room(n, 1);
      auto owned = std::make_unique<Object>("Object");
      o = owned.get();
      set_.objects.push_back(std::move(owned));
    }
    if (parent)
      o->set_parent(parent, false);
    else
      set_.roots.push_back(o);

    // The copy of a template brings no ids along, so objects inside it are reached by a path from
    // an id given in this file.
    if (auto id = n.find("id")) {
      std::string s = id->as_string();
      if (!ids_.emplace(s, o).second) id->fail("expected an id not used before in this file");
    }
    if (auto v = n.find("name")) o->set_name(v->as_string());
    if (auto v = n.find("tag")) o->set_tag(detail::decode_tag(*v));
    if (auto v = n.find("layer")) {
      int layer = v->as_int();
      if (layer < 0 || layer > 31) v->fail("expected a layer from 0 to 31");
      o->set_layer(layer);
    }
    if (auto v = n.find("active")) o->set_active(v->as_bool());
    if (auto v = n.find("position")) o->set_local_position(vec3(*v));
    if (auto v = n.find("rotation")) o->set_local_rotation(euler(vec3(*v)));
    // A single number scales all axes alike: 2 means (2, 2, 2).
    if (auto v = n.find("scale")) {
      if (v->is_number())
        o->set_local_scale(Vec3(v->as_float()));
      else
        o->set_local_scale(vec3(*v));
    }
    if (auto list = n.find("components")) {
      if (!list->is_array()) list->expect("a list of components");
      for (std::size_t i = 0; i < list->size(); ++i) component(list->at(i), *o);
    }
    // Comes after the components, so it can reach those added just above, and before the children,
    // so a child path finds only what the template brought along.
    if (auto set = n.find("set")) overrides(*set, *o);
    if (auto list = n.find("children")) {
      if (!list->is_array()) list->expect("a list of objects");
      for (std::size_t i = 0; i < list->size(); ++i) object(list->at(i), o, depth + 1);
    }
    return o;
  }

  // Field values wait until every object of the file exists.
  void decode_fields() {
    // Runs in queue order. When an object both lists a component and overrides it under "set", the
    // override was queued later and its values win.
    for (auto& [c, node] : pending_) fields(*c, node);
  }

  // Accepts "id" or "id/child/path". For "door/handle" the id is "door" and find_child looks for
  // "handle" below it; without a slash the object with that id is the result.
  Object* resolve_object(const DataNode& at, const std::string& ref) override {
    auto slash = ref.find('/');
    std::string id = ref.substr(0, slash);
    auto it = ids_.find(id);
    if (it == ids_.end()) at.fail("expected the id of an object of this file, found \"#" + id + "\"");
    if (slash == std::string::npos) return it->second;
    Object* o = it->second->find_child(ref.substr(slash + 1));
    if (!o) at.fail("expected a child \"" + ref.substr(slash + 1) + "\" under \"#" + id + "\"");
    return o;
  }

  Object* resolve_template(const DataNode& at, const std::string& name) override {
    Object* root = nullptr;
    with_place(at, [&] { root = TemplateLibrary::instance().get(name); });
    return root;
  }

  void require_template(const DataNode& at, const std::string& name) override {
    with_place(at, [&] { TemplateLibrary::instance().check(name); });
  }

 private:
  // A template's error without a place of its own is told at `at`.
  template <class F>
  static void with_place(const DataNode& at, F&& f) {
    // An error that already has a place, such as a mistake inside the template's own file, passes
    // through unchanged; one without is replaced by an error at the node that named the template.
    try {
      f();
    } catch (const DataError& e) {
      if (e.place().empty()) at.fail("expected the name of a template (" + e.expected() + ": " + e.file() + ")");
      throw;
    }
  }

  static std::string keys_text() { return join(std::vector<std::string>(kObjectKeys.begin(), kObjectKeys.end())); }

  static Vec3 vec3(const DataNode& n) {
    Vec3 v;
    // Writes all three numbers through the address of x, so it depends on x, y and z lying next to
    // each other in Vec3.
    detail::decode_floats(n, &v.x, 3, 3, "a list of 3 numbers");
    return v;
  }

  Object* instance(const DataNode& n, int depth) {
    Object* tpl = resolve_template(n, n.as_string());
    // Measured before copying, because templates made of other templates can multiply quickly: ten
    // instances of a ten-object template are already a hundred objects.
    const TreeSize size = measure(*tpl);
    // The copy's root sits at `depth`, so its deepest object is at depth - 1 + height: a tree of
    // height 4 placed at depth 3 reaches level 6.
    if (depth - 1 + size.height > SceneDecoder::kMaxObjectDepth) fail_depth(n);
    make_room(n, size.count);
    Cloner::Copy copy = Cloner::copy(*tpl);
    Object* root = copy.root.get();
    // The set takes over every object of the copy; `root` stays valid because only the ownership
    // moves.
    set_.objects.push_back(std::move(copy.root));
    for (auto& o : copy.rest) set_.objects.push_back(std::move(o));
    return root;
  }

  struct TreeSize {
    std::size_t count = 0;
    // Counts levels, so a lone object has height 1.
    int height = 0;
  };
  // Without recursion: the tree is only known to keep the bounds afterwards.
  static TreeSize measure(const Object& root) {
    TreeSize size;
    std::vector<std::pair<const Object*, int>> todo{{&root, 1}};
    while (!todo.empty()) {
      auto [o, level] = todo.back();
      todo.pop_back();
      ++size.count;
      size.height = std::max(size.height, level);
      for (const Object* child : o->children()) todo.emplace_back(child, level + 1);
    }
    return size;
  }

  static void fail_depth(const DataNode& at) {
    at.fail("expected objects nested at most " + std::to_string(SceneDecoder::kMaxObjectDepth) +
            " deep, the copies of templates included");
  }

  // Must be called before the objects are added; a file may hold exactly kMaxObjects.
  void make_room(const DataNode& at, std::size_t more) {
    if (set_.objects.size() + more > SceneDecoder::kMaxObjects)
      at.fail("expected at most " + std::to_string(SceneDecoder::kMaxObjects) +
              " objects in one file, the copies of templates included");
  }

  void component(const DataNode& n, Object& o) {
    if (!n.is_object()) n.expect("a component description {\"type\": ...}");
    std::string type = n["type"].as_string();
    const ClassInfo* cls = ClassRegistry::find(type);
    if (!cls) n["type"].fail("expected the name of a component class, found \"" + type + "\"");
    if (!cls->can_create()) n["type"].fail("expected a concrete component class, \"" + type + "\" is abstract");
    Component* c = o.add(*cls);
    // Set right away, unlike the data fields, which wait in pending_.
    if (auto e = n.find("enabled")) c->set_enabled(e->as_bool());
    pending_.emplace_back(c, n);
  }

  // "set": {"Class": {...}} or {"child/path:Class": {...}} on an instance.
  void overrides(const DataNode& n, Object& o) {
    if (!n.is_object()) n.expect("an object of component overrides");
    for (const std::string& key : n.keys()) {
      DataNode body = n[key];
      // Split at the last colon: "arm/hand:Light" means the Light component of the child
      // "arm/hand", and a child's name may itself contain a colon. Without a colon the key is a
      // class on the object itself.
      auto colon = key.rfind(':');
      Object* target = &o;
      std::string cls_name = key;
      if (colon != std::string::npos) {
        target = o.find_child(key.substr(0, colon));
        cls_name = key.substr(colon + 1);
        if (!target) body.fail("expected a child \"" + key.substr(0, colon) + "\" of the instance");
      }
      const ClassInfo* cls = ClassRegistry::find(cls_name);
      Component* c = cls ? target->get(*cls) : nullptr;
      // An unknown class and a class the target does not carry end in the same error.
      if (!c) body.fail("expected a component " + cls_name + " on the instance to override");
      if (auto e = body.find("enabled")) c->set_enabled(e->as_bool());
      pending_.emplace_back(c, body);
    }
  }

  void fields(Component& c, const DataNode& n) {
    const ClassInfo& cls = c.class_info();
    for (const std::string& key : n.keys()) {
      // Both keys belong to the description rather than to the class, and "enabled" was applied
      // when the component was queued.
      if (key == "type" || key == "enabled") continue;
      const FieldInfo* f = cls.field(key);
      DataNode value = n[key];
      if (!f) {
        std::vector<std::string> names;
        for (const FieldInfo* x : cls.all_fields()) names.push_back(x->name);
        value.fail("unknown field \"" + key + "\" of " + cls.name() +
                   (names.empty() ? " (it has no data fields)" : " (its fields: " + join(names) + ")"));
      }
      // The decoder passes itself as the context, which lets a field look up object ids and
      // templates.
      f->decode(c, value, *this);
    }
  }

  PrototypeSet& set_;
  // Points into objects owned by set_.
  std::map<std::string, Object*> ids_;
  // Components are owned by their objects; the nodes are kept by value until decode_fields runs.
  std::vector<std::pair<Component*, DataNode>> pending_;
};

}  // namespace

// If decoding fails, the exception leaves through here and the partly filled set is freed with
// everything in it.
std::unique_ptr<PrototypeSet> SceneDecoder::decode_scene(const std::shared_ptr<DataDocument>& doc) {
  auto set = std::make_unique<PrototypeSet>();
  DataNode root = doc->root();
  if (!root.is_object()) root.expect("a scene: {\"objects\": [...]}");
  for (const std::string& k : root.keys())
    if (k != "objects" && k != "settings" && k != "name")
      root[k].fail("unknown key \"" + k + "\" (a scene has: name, settings, objects)");
  if (auto s = root.find("settings")) {
    if (!s->is_object()) s->expect("an object of settings sections");
    // Only the section names are checked here, not what the sections contain.
    for (const std::string& k : s->keys())
      if (!SceneManager::has_settings_section(k))
        (*s)[k].fail("unknown settings section \"" + k + "\" (known: " + join(SceneManager::settings_sections()) + ")");
    set->settings = s->detached();
  }
  Decoder d(*set);
  DataNode objects = root["objects"];
  if (!objects.is_array()) objects.expect("a list of objects");
  for (std::size_t i = 0; i < objects.size(); ++i) d.object(objects.at(i), nullptr, 1);
  d.decode_fields();
  return set;
}

// The top of the file is itself the object description, so the set ends up with exactly one root
// and no settings.
std::unique_ptr<PrototypeSet> SceneDecoder::decode_template(const std::shared_ptr<DataDocument>& doc) {
  auto set = std::make_unique<PrototypeSet>();
  Decoder d(*set);
  d.object(doc->root(), nullptr, 1);
  d.decode_fields();
  return set;
}

}  // namespace engine
