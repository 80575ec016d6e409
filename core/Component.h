// The component base: owner and owned components, a name, the designing flag, published
// properties in declared order, and Loaded once the stored settings have been applied.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Properties.h"

namespace core {

class TComponent {
 public:
  explicit TComponent(TComponent* owner);
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // csDesigning: the component lives inside a form designer. Components created for a
  // designing owner are designing too.
  bool Designing() const { return designing_; }
  void SetDesigning(bool designing);
  // csLoading: the stored settings are being applied.
  bool Loading() const { return loading_; }
  void SetLoading(bool loading) { loading_ = loading; }

  // Runs once the whole stored form that holds the component has been read.
  virtual void Loaded();
  // The reader places a component read inside another one; controls take it as parent.
  virtual void SetParentComponent(TComponent* parent);

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_[static_cast<size_t>(index)]; }
  TComponent* FindComponent(const std::string& name) const;

  // The published properties in declared order, base class first.
  virtual const PropertyTable& Properties() const;
  // The published methods that stored event settings may name.
  virtual const MethodTable& Methods() const;

  // Links two components that refer to each other without ownership (a tree and its image
  // list, a control and its popup menu): whichever goes first is told to the other through
  // Notification, so that no reference dangles.
  void FreeNotification(TComponent* other);
  void RemoveFreeNotification(TComponent* other);

 protected:
  // other is being destroyed; drop every reference to it.
  virtual void Notification(TComponent* other);
  // Tells the linked components now, before a derived destructor releases what they use.
  void NotifyDestruction();
  // Destroys the owned components, last created first.
  void DestroyComponents();

 private:
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

  TComponent* owner_;
  std::string name_;
  bool designing_ = false;
  bool loading_ = false;
  std::vector<TComponent*> components_;  // owned, in creation order; destroyed last first
  std::vector<TComponent*> linked_;      // told of this one's destruction
};

}  // namespace core
