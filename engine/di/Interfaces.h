#pragma once

#include "engine/di/detail/TypeList.h"

namespace Eng::Di {

// The interfaces a class is bound under when it is bound "with its interfaces". C++ cannot list a
// class's bases, so a class names them once:
//     class Foo : public IFoo, public IBar { public: using Interfaces = Eng::Di::Interfaces<IFoo, IBar>; };
// A list may hold other lists (a subclass adding one: Interfaces<Base::Interfaces, IBaz>); they are
// flattened and duplicates dropped. The kernel's interfaces (IInitializable, ITickable,
// IFixedTickable, IDisposable) are found by themselves and need not be listed.
template <class... Ts>
struct Interfaces {};

// Every interface of T: those it declares plus the kernel interfaces it implements.
template <class T>
using InterfacesOf = detail::FlatList<typename detail::DeclaredInterfaces<T>::type, detail::KernelInterfacesOf<T>>;

}  // namespace Eng::Di
