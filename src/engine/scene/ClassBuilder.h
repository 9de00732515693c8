#pragma once
// Declaring a component class to the engine, next to the class itself:
//
//   class GameManager : public engine::Component {
//     FARSHOT_COMPONENT(GameManager, engine::Component)
//    public:
//     int counter = 0;
//     void player_dead();
//   };
//
//   FARSHOT_REGISTER(GameManager) {   // in GameManager.cpp
//     c.field<&Self::counter>("counter");
//     c.handler<&Self::player_dead>("player_dead");
//   }
#include <memory>
#include <type_traits>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldText.h"
#include "engine/scene/HandlerThunk.h"
#include "engine/scene/Routine.h"

namespace engine {

class Routine;

namespace detail {
// A frame hook is named through a pointer to a `void ()` member: deduction
// picks that one overload and fails when only other signatures are in sight
// (a `void update(float)` hides the hook rather than overriding it).
template <class C>
constexpr bool declared_below_component(void (C::*)()) {
  return !std::is_same_v<C, Component>;
}

template <class T>
concept KeepsFrameHooks = requires {
  declared_below_component(&T::update);
  declared_below_component(&T::late_update);
  declared_below_component(&T::fixed_update);
};
}  // namespace detail

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // A data field: loaded from scene and template files and copied with
  // templates (references remapped into the copy). `limit` says what the
  // class accepts, for the class reference ("1..6, clamped").
  template <auto Member>
  ClassBuilder& field(const char* name, const char* limit = nullptr) {
    using F = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
    FieldInfo f;
    f.name = name;
    f.type = FieldCodec<F>::type_name();
    f.type_text = &FieldText<F>::type;
    f.value_text = [](const Component& from) { return FieldText<F>::value(static_cast<const T&>(from).*Member); };
    f.limit = limit;
    f.decode = [](Component& c, const DataNode& n, DecodeContext& ctx) {
      FieldCodec<F>::decode(n, static_cast<T&>(c).*Member, ctx);
    };
    f.copy = [](const Component& from, Component& to) {
      F& dst = static_cast<T&>(to).*Member;
      dst = static_cast<const T&>(from).*Member;
      FieldCodec<F>::remap(dst);
    };
    if constexpr (kPlain<F>) {
      f.read = [](const Component& from) { return Value(static_cast<const T&>(from).*Member); };
      f.write = [](Component& to, const Value& v) {
        if (!detail::Arg<F>::ok(v)) return false;
        static_cast<T&>(to).*Member = detail::Arg<F>::get(v);
        return true;
      };
    }
    info_.add_field(std::move(f));
    return *this;
  }

  // A method reachable by named messages, delayed calls and bindings.
  template <auto Method>
  ClassBuilder& handler(const char* name) {
    HandlerInfo h;
    h.name = Name(name);
    h.parameter = detail::HandlerThunk<Method>::parameter_name();
    h.invoke = &detail::HandlerThunk<Method>::invoke;
    info_.add_handler(h);
    return *this;
  }

  // A routine that can be started by name.
  template <auto Method>
  ClassBuilder& routine(const char* name) {
    RoutineInfo r;
    r.name = Name(name);
    r.start = [](Component& c) -> Routine { return (static_cast<T&>(c).*Method)(); };
    info_.add_routine(r);
    return *this;
  }

  static const ClassInfo& build(const char* name, const char* source = "") {
    ClassInfo::Factory factory = nullptr;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      factory = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    // The class is given to the registry for the life of the program.
    auto* info = new ClassInfo(name, &T::Super::static_class(), factory, hooks());
    info->set_source(source);
    ClassBuilder b(*info);
    T::reflect(b);
    ClassRegistry::add(*info);
    return *info;
  }

 private:
  // Fields a Value can carry, so that code may read and write them by name.
  template <class F>
  static constexpr bool kPlain = std::is_same_v<F, bool> || std::is_same_v<F, int> || std::is_same_v<F, float> ||
                                 std::is_same_v<F, std::string> || std::is_same_v<F, Vec3>;

  static constexpr unsigned hooks() {
    static_assert(detail::KeepsFrameHooks<T>,
                  "a frame hook (update, late_update or fixed_update) is declared with another signature, which "
                  "hides it (or the hook is not public): the engine would never call it");
    unsigned h = 0;
    if (detail::declared_below_component(&T::update)) h |= kHookUpdate;
    if (detail::declared_below_component(&T::late_update)) h |= kHookLateUpdate;
    if (detail::declared_below_component(&T::fixed_update)) h |= kHookFixedUpdate;
    return h;
  }
  ClassInfo& info_;
};

}  // namespace engine

#define FARSHOT_COMPONENT(T, Base)                                                  \
 public:                                                                            \
  using Self = T;                                                                   \
  using Super = Base;                                                               \
  static const ::engine::ClassInfo& static_class();                                 \
  const ::engine::ClassInfo& class_info() const override { return static_class(); } \
  static void reflect(::engine::ClassBuilder<T>& c);

#define FARSHOT_CONCAT_(a, b) a##b
#define FARSHOT_CONCAT(a, b) FARSHOT_CONCAT_(a, b)

#define FARSHOT_REGISTER(T)                                                                                     \
  const ::engine::ClassInfo& T::static_class() {                                                                \
    static const ::engine::ClassInfo& info = ::engine::ClassBuilder<T>::build(#T, __FILE__);                    \
    return info;                                                                                                \
  }                                                                                                             \
  [[maybe_unused]] static const ::engine::ClassInfo& FARSHOT_CONCAT(registered_, __LINE__) = T::static_class(); \
  void T::reflect([[maybe_unused]] ::engine::ClassBuilder<T>& c)
