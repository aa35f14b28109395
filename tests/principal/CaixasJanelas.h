#pragma once
// The boxes other windows open (pickers, prompts, settings dialogs) that are not in the module's window registry:
// each as its caller opens it. The walks over every window open them too.
#include <functional>
#include <vector>

namespace ui { class Form; }

namespace test {

struct Caixa {
    const char* nome;
    std::function<ui::Form*()> abre;
};

const std::vector<Caixa>& CaixasDasJanelas();

} // namespace test
