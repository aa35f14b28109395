// The main window's menu model: items in creation order, looked up by name without regard to case.
#include "admin/uMenuModelo.h"
#include <QHash>
#include <algorithm>
#include <stdexcept>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include <QList>
#include <QString>

// Keeps a menu and a toolbar as plain data: items live in creation order, one hash finds them by
// trimmed, upper-cased name and another keeps the display order under each parent. Both hashes
// hold bare pointers into the owning vector, so every structural change must keep the three in
// step. Such changes end in Mudou, which calls AoMudar at once or, inside a group opened by
// IniciarAlteracao, leaves one call for the closing. Clicks arrive by name, index or button and
// run an item's handler only after its own flags and those of its parents pass.
struct TMenuModelo::Impl {
    std::vector<std::unique_ptr<Item>> itens;                // creation order = component index
    QHash<QString, Item*> porNome;                           // upper-cased name
    // the order of each parent's items ("" = top level), by upper-cased parent name
    QHash<QString, QList<Item*>> filhos;
    std::vector<std::unique_ptr<Botao>> botoes;
    int alteracoes = 0;
    bool pendente = false;

    static QString Chave(const QString& nome) { return nome.trimmed().toUpper(); }

    void TirarDoPai(Item* item)
    {
        filhos[Chave(item->Pai)].removeOne(item);
    }
};

TMenuModelo::TMenuModelo() : d(std::make_unique<Impl>()) {}
TMenuModelo::~TMenuModelo() = default;

TMenuModelo::Item& TMenuModelo::Adicionar(Item item)
{
    const QString chave = Impl::Chave(item.Nome);
    if (chave.isEmpty() || d->porNome.contains(chave))
        throw std::invalid_argument(("Item de menu repetido ou sem nome: " + item.Nome).toStdString());
    // Each item has its own heap block, so the pointers in the hashes and the returned reference
    // stay valid when the vector grows.
    d->itens.push_back(std::make_unique<Item>(std::move(item)));
    Item* novo = d->itens.back().get();
    d->porNome.insert(chave, novo);
    // The parent is not looked up, so a misspelt parent name files the item under a key that
    // belongs to no item.
    d->filhos[Impl::Chave(novo->Pai)].append(novo);
    Mudou();
    return *novo;
}

TMenuModelo::Item* TMenuModelo::Encontrar(const QString& nome)
{
    return d->porNome.value(Impl::Chave(nome), nullptr);
}

const TMenuModelo::Item* TMenuModelo::Encontrar(const QString& nome) const
{
    return d->porNome.value(Impl::Chave(nome), nullptr);
}

int TMenuModelo::IndiceComponente(const QString& nome) const
{
    const Item* item = Encontrar(nome);
    for (size_t i = 0; item && i < d->itens.size(); ++i)
        if (d->itens[i].get() == item)
            return int(i);
    return -1;
}

TMenuModelo::Item* TMenuModelo::ItemPorIndice(int indice)
{
    return indice >= 0 && size_t(indice) < d->itens.size() ? d->itens[size_t(indice)].get() : nullptr;
}

int TMenuModelo::Quantidade() const
{
    return int(d->itens.size());
}

QList<TMenuModelo::Item*> TMenuModelo::Itens()
{
    QList<Item*> todos;
    for (auto& i : d->itens)
        todos.append(i.get());
    return todos;
}

QList<TMenuModelo::Item*> TMenuModelo::Filhos(const QString& pai)
{
    return d->filhos.value(Impl::Chave(pai));
}

void TMenuModelo::Mover(const QString& nome, const QString& pai, int posicao)
{
    Item* item = Encontrar(nome);
    if (!item)
        return;
    // an item never goes under itself or one of its own sub-items
    for (const Item* p = Encontrar(pai); p; p = Encontrar(p->Pai))
        if (p == item)
            return;
    // Pai must still name the old parent here, because TirarDoPai uses it to find the list to
    // clean.
    if (!item->Retirado)
        d->TirarDoPai(item);
    item->Retirado = false;
    const Item* novoPai = Encontrar(pai);
    item->Pai = novoPai ? novoPai->Nome : QString();
    QList<Item*>& irmaos = d->filhos[Impl::Chave(item->Pai)];
    // The limit is taken after the item has left its old list: with siblings A, B, C, moving A to
    // position 9 leaves two and puts it at 2, the end.
    irmaos.insert(std::clamp(posicao, 0, int(irmaos.size())), item);
    Mudou();
}

void TMenuModelo::Retirar(const QString& nome)
{
    Item* item = Encontrar(nome);
    if (!item || item->Retirado)
        return;
    d->TirarDoPai(item);
    item->Retirado = true;
    Mudou();
}

int TMenuModelo::Posicao(const QString& nome) const
{
    const Item* item = Encontrar(nome);
    if (!item)
        return -1;
    return int(d->filhos.value(Impl::Chave(item->Pai)).indexOf(const_cast<Item*>(item)));
}

void TMenuModelo::RemoverPersonalizado(const QString& nome)
{
    Item* item = Encontrar(nome);
    if (!item || !item->Personalizado)
        return;
    // Filhos hands back its own copy of the list, so the recursion can take children out of the
    // model while this loop runs.
    for (Item* filho : Filhos(item->Nome))
        RemoverPersonalizado(filho->Nome);
    // table items left under it go back to the top level
    for (Item* filho : Filhos(item->Nome))
        Mover(filho->Nome, QString(), int(Filhos(QString()).size()));
    d->TirarDoPai(item);
    d->filhos.remove(Impl::Chave(item->Nome));
    d->porNome.remove(Impl::Chave(item->Nome));
    // This destroys the item, so it comes after its pointers have left the hashes. Items created
    // later move down one component index.
    d->itens.erase(std::find_if(d->itens.begin(), d->itens.end(), [item](auto& p) { return p.get() == item; }));
    Mudou();
}

bool TMenuModelo::Alcancavel(const QString& nome) const
{
    const Item* item = Encontrar(nome);
    if (!item || item->Retirado)
        return false;
    // Climbs by parent name until a name finds no item, which is how the top level ("") ends the
    // loop.
    for (const Item* p = Encontrar(item->Pai); p; p = Encontrar(p->Pai))
        if (!p->Visivel || !p->Habilitado || p->Recusado || p->Retirado)
            return false;
    return true;
}

TMenuModelo::Botao& TMenuModelo::AdicionarBotao(Botao botao)
{
    d->botoes.push_back(std::make_unique<Botao>(std::move(botao)));
    Mudou();
    return *d->botoes.back();
}

TMenuModelo::Botao* TMenuModelo::EncontrarBotao(const QString& nome)
{
    const QString chave = Impl::Chave(nome);
    for (auto& b : d->botoes)
        if (Impl::Chave(b->Nome) == chave)
            return b.get();
    return nullptr;
}

QList<TMenuModelo::Botao*> TMenuModelo::Botoes()
{
    QList<Botao*> todos;
    for (auto& b : d->botoes)
        todos.append(b.get());
    return todos;
}

bool TMenuModelo::Executar(const QString& nome)
{
    Item* item = Encontrar(nome);
    if (!item || item->Recusado || !item->Visivel || !item->Habilitado || !item->OnClick || !Alcancavel(nome))
        return false;
    const auto acao = item->OnClick;   // the handler may change the model (user-defined items)
    acao();
    return true;
}

bool TMenuModelo::ExecutarIndice(int indice)
{
    Item* item = ItemPorIndice(indice);
    return item && Executar(item->Nome);
}

bool TMenuModelo::ExecutarBotao(const QString& nome)
{
    Botao* botao = EncontrarBotao(nome);
    if (!botao || !botao->Visivel || !botao->Habilitado)
        return false;
    // A button tied to an item never uses its own OnClick, and the item's flags still decide
    // whether anything runs.
    if (!botao->Item.isEmpty())
        return Executar(botao->Item);
    if (!botao->OnClick)
        return false;
    const auto acao = botao->OnClick;
    acao();
    return true;
}

void TMenuModelo::Mudou()
{
    if (d->alteracoes > 0) {
        d->pendente = true;
        return;
    }
    if (AoMudar)
        AoMudar();
}

void TMenuModelo::IniciarAlteracao()
{
    ++d->alteracoes;
}

void TMenuModelo::TerminarAlteracao()
{
    if (d->alteracoes > 0 && --d->alteracoes == 0 && d->pendente) {
        // Cleared before Mudou, with the counter already at 0, so the callback can open a new
        // group. With two nested openings the first closing only lowers the counter to 1, and the
        // second makes the single call.
        d->pendente = false;
        Mudou();
    }
}

namespace {
std::function<TMenuModelo*()>& FabricaMenuPrincipal()
{
    // Created on first use, so a registration made during another file's static initialisation
    // finds it ready.
    static std::function<TMenuModelo*()> fabrica;
    return fabrica;
}
} // namespace

TMenuModelo* MenuPrincipal()
{
    return FabricaMenuPrincipal() ? FabricaMenuPrincipal()() : nullptr;
}

void RegistrarMenuPrincipal(std::function<TMenuModelo*()> fn)
{
    FabricaMenuPrincipal() = std::move(fn);
}
