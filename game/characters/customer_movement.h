#pragma once

#include <optional>

#include "game/characters/give_way.h"
#include "game/characters/queue_follower.h"

class Customer;
class GoodsTable;
class NavBody;
class Table;

// A customer's visit: the queue, a seat, the meal, perhaps a goods table, and the way out.
class CustomerMovement : public QueueFollower {
 public:
  // Once it has paid: it finds a seat, waiting at the counter until there is one.
  void ChairCheck();
  // Once its table has eaten.
  void Exit();
  // Ends the visit on the spot.
  void CustomerExit();

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  Waypoints InPath() const override;
  float Spacing() const override;
  void EndInPath() override;
  Routine WaitGuide();

  Routine ChairCheckCoroutine();
  bool ReserveSeat();
  Routine MoveToTable();
  void SitDown(Table& table);
  Routine FoodToTable(Ref<Table> table);
  Routine EatBalloon();

  Routine MoveToGoodsTable(Ref<GoodsTable> goodsTable);
  Routine MoveToExit();
  void WalkTo(Vec3 point);
  bool HasArrived() const;
  void StopWalking();
  void GlideFrom(Vec3 position);

  Customer& Me() const;

  // What others step round while it walks in and queues, before its agent takes over.
  Ref<NavBody> _inLine;
  GiveWay _giveWay;
  // Where it stepped in to sit, and so steps out again.
  std::optional<Vec3> _wayOut;
  // What is seen of it, which follows smoothly where the root jumps into or out of a chair.
  Ref<Object> _body;
};
