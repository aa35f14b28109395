#pragma once
// A dataset of a higher floor's part as a lower floor reads it: a member `std::function<T&()>` of the lower
// floor's service table, which the owner fills with its own dataset when its part is created and empties at its
// end. The caller asks for it here: nullptr while the owner's part is missing.
#include <functional>

template <class T> T* DataSetAcima(const std::function<T&()>& membro)
{
    return membro ? &membro() : nullptr;
}
