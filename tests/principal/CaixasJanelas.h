#pragma once
// The boxes other windows open (pickers, prompts, settings dialogs) that are not in the module's window registry:
// each as its caller opens it. The walks over every window open them too.
#include <QString>
#include <functional>
#include <vector>

class QWidget;
namespace ui { class Form; }

namespace test {

struct Caixa {
    const char* nome;
    std::function<ui::Form*()> abre;
};

const std::vector<Caixa>& CaixasDasJanelas();

// A window a walk opens: the registered windows, the automated test's own and the boxes above, each once, by name.
struct JanelaDoPercurso {
    QString nome;
    std::function<QWidget*()> cria;
};
std::vector<JanelaDoPercurso> JanelasDoPercurso();

} // namespace test
