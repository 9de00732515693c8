#pragma once
// Copies object trees: a template into the scene, or any object. Components
// are made afresh and their data fields copied; a reference that points
// inside the copied tree is remapped to the copy, one that points outside it
// (another template, a scene object) is kept.
#include <memory>
#include <vector>

namespace engine {

class Object;
class Component;

class Cloner {
 public:
  struct Copy {
    std::unique_ptr<Object> root;
    std::vector<std::unique_ptr<Object>> rest;  // the root's descendants
  };
  static Copy copy(const Object& original);
  // Several trees in one pass, so that references between them are remapped.
  static std::vector<Copy> copy(const std::vector<Object*>& originals);

  // During a copy: the copy of an object or component of the copied trees,
  // otherwise the original.
  static Object* remap(Object* original);
  static Component* remap(Component* original);

 private:
  struct Pair;
  static Object* copy_tree(const Object& src, Object* parent, Copy& out, std::vector<Pair>& comps, bool is_root);
};

}  // namespace engine
