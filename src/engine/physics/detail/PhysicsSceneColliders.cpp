// PhysicsScene's static colliders and triggers: their own Bullet objects,
// built from their shapes and kept up with their objects.
#include "engine/physics/detail/PhysicsScene.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsSceneParts.h"
#include "engine/scene/Object.h"

namespace engine::physics::detail {

namespace {

btTransform own_pose(const Collider& c) { return bt_pose(c.object().transform_point(c.center), c.object().rotation()); }

}  // namespace

void PhysicsScene::build_own(ColliderEntry& e) {
  Collider& c = *e.collider;
  Object& o = c.object();
  e.key = shape_key(c, o.lossy_scale());
  e.shape = build_shape(e.key);
  if (!e.shape.shape) {
    log::warning("mesh collider on " + o.name() + ": no mesh \"" + e.key.mesh + "\" with triangles");
    return;
  }
  auto obj = std::make_unique<btCollisionObject>();
  obj->setCollisionShape(e.shape.shape.get());
  obj->setUserIndex(kColliderOwner);
  obj->setUserPointer(&e);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.is_trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  obj->setCollisionFlags(flags);
  obj->setWorldTransform(own_pose(c));
  obj->setActivationState(ISLAND_SLEEPING);
  e.pose = o.world_matrix();
  e.serial = o.transform_serial();
  world_->addCollisionObject(obj.get(), static_cast<int>(layer_bit(e.layer)), static_cast<int>(rows_[e.layer]));
  e.own = std::move(obj);
}

void PhysicsScene::remove_own(ColliderEntry& e) {
  std::erase(moved_statics_, e.own.get());
  world_->removeCollisionObject(e.own.get());
  e.own.reset();
  e.shape = BuiltShape();
}

// Only what moved (its transform serial changed) is compared in full; the
// rest costs a look at its serial, layer and shape fields.
void PhysicsScene::sync_collider(ColliderEntry& e) {
  if (e.queued) return;
  Collider& c = *e.collider;
  Object& o = c.object();
  const std::uint64_t serial = o.transform_serial();
  const bool moved = serial != e.serial;
  if ((moved && lineage(o) != e.lineage) || c.is_trigger != e.key.trigger) return queue(e);
  int layer = o.layer();
  if (layer != e.layer) {
    e.layer = layer;
    if (e.own)
      refilter(*e.own, layer_bit(layer), rows_[layer]);
    else if (e.body)
      queue(*e.body);
  }
  e.serial = serial;
  if (!e.own) return;  // a body's child: the body keeps it up to date
  if (moved ? shape_key(c, o.lossy_scale()) != e.key : !shape_fields_match(c, e.key)) return queue(e);
  if (moved) sync_rider(e);
}

void PhysicsScene::sync_rider(ColliderEntry& e) {
  const Object& o = e.collider->object();
  const Mat4& m = o.world_matrix();
  e.serial = o.transform_serial();
  if (m == e.pose) return;
  e.own->setWorldTransform(own_pose(*e.collider));
  world_->updateSingleAabb(e.own.get());
  e.pose = m;
  // Awake for one step, so that resting bodies it moved into notice.
  if (!e.key.trigger && e.own->getActivationState() == ISLAND_SLEEPING) {
    e.own->setActivationState(ACTIVE_TAG);
    moved_statics_.push_back(e.own.get());
  }
}

}  // namespace engine::physics::detail
