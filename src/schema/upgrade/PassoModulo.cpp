// AtualizacaoModulo: the module's own step after 2018, for what this module's windows need of the layout
// (the flex balance applied per item, the pending-orders picker's two indexes, a two-letter contact
// category, the order links of the assistance reservations, the item measures and the e-mail queue as wide as an order number) and room for the protected form of every password or secret column an older database still
// has narrower. Its sentinel lies on EA, which the 2018 gate has read already, so an up-to-date connection
// asks nothing more.
#include "Passos2017e2018.h"
#include "Atualizacao.h"
#include "platform/db/Query.h"
#include <QString>
#include <QStringList>
#include <exception>
#include <utility>
#include <vector>

namespace schema::passos1718 {

namespace {

// Secret columns: {table, column}, or a column prefix ending in '*'.
const std::pair<const char*, const char*> SEGREDOS[] = {
    {"EA", "SENHAEXCLUSAO*"},  {"EA", "SENHACLIENTE*"},       {"EA", "SENHAALTERACAOCR"}, {"EA", "SENHAMORREL"},
    {"EA", "MARGEMMINIMASENHA"}, {"EA", "SMSPWD"},            {"AFVC0901", "OFSENHA"},    {"ACEC11PX", "PXSENHA"},
    {"AUGC0301", "CLWEBSENHA"}, {"EANFSE", "NFSESENHA"},      {"AUGC0501", "FOVENDEDORREGISTRO"},
    {"EA", "SENHACONSIGNACAO"}, {"EA", "SENHACAIXA"},         {"EA", "SENHAATUALIZAPV"},  {"EA", "ATSENHAVALOR"},
};
constexpr int TAMANHO_SEGREDO = 200;
constexpr const char* TAMANHO_PEDIDO = "20";   // AVEC8501.NUMERO_PEDIDO

// The secret columns of this database that are VARCHAR narrower than their protected form.
std::vector<std::pair<QString, QString>> SegredosEstreitos(Esquema& e)
{
    QStringList condicoes;
    for (const auto& [tabela, campo] : SEGREDOS) {
        const QString c = campo;
        condicoes << (c.endsWith('*') ? QString("(rf.rdb$relation_name = '%1' and rf.rdb$field_name starting with '%2')")
                                            .arg(tabela, c.chopped(1))
                                      : QString("(rf.rdb$relation_name = '%1' and rf.rdb$field_name = '%2')").arg(tabela, c));
    }
    std::vector<std::pair<QString, QString>> r;
    try {
        db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
        q.SetSQLText("select trim(rf.rdb$relation_name), trim(rf.rdb$field_name) from rdb$relation_fields rf"
                     " join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                     " where f.rdb$field_type = 37 and f.rdb$character_length < "
                     + QString::number(TAMANHO_SEGREDO) + " and (" + condicoes.join(" or ") + ")");
        q.Open();
        for (; !q.Eof(); q.Next())
            r.emplace_back(q.Fields(0).AsString(), q.Fields(1).AsString());
        q.Close();
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("TfmAtualizacao.AtualizacaoModulo", &ex);
    }
    return r;
}

} // namespace

void AlargarSegredos(Esquema& e)
{
    for (const auto& [tabela, campo] : SegredosEstreitos(e))
        e.AlterarTamanhoCampo(tabela, campo, QString::number(TAMANHO_SEGREDO));
}

void AtualizacaoModulo(Esquema& e, bool force)
{
    Rastro r(e, "AtualizacaoModulo");
    if (!force && e.VerificaExistenciaTabelaCampo(TABELA_SENTINELA_MODULO, CAMPO_SENTINELA_MODULO))
        return;
    e.CriarCampoTabela("AVEC85ITDS", "ITDSVALORAPLICADO DOVALOR", "Valor do saldo flex aplicado no item");
    // who an alternative description belongs to (the 2003 layout of the table has them)
    e.CriarCampoTabela("ACEC11DA", "DAIDENTIFICADOR VARCHAR(1)", "C - Cliente; F - Fornecedor; Q - Quantidade");
    e.CriarCampoTabela("ACEC11DA", "DACODIGOEMITENTE VARCHAR(5)", "Cliente ou fornecedor da descricao");
    // the pending-orders picker's indexes, and a product's movements newest first (its latest count, its latest
    // entries, its movements after a date), which the past positions and the average cost read; each over
    // columns a database of this layout has
    struct Indice { const char* tabela; const char* nome; QStringList colunas; bool descendente; };
    const Indice indices[] = {
        {"AVEC8501", "AVEC8501VECODIGOPENDENCIAX", {"VECODIGOPENDENCIA"}, false},
        {"AVEC8501", "AVEC8501NUMERO_O_COMX", {"NUMERO_O_COM"}, false},
        {"ACEM14IT", "ACEM14ITPRODUTODATAHORAX", {"CODIGOPRODUTO", "DATA", "HORAMOVIMENTO"}, true},
        {"ACEM14IT", "ACEM14ITPRODUTOSERIEDATAX", {"CODIGOPRODUTO", "SERIE", "DATA", "HORAMOVIMENTO"}, true},
    };
    for (const auto& i : indices) {
        bool colunas = true;
        for (const QString& c : i.colunas)
            colunas = colunas && e.ExisteCampo(i.tabela, c) == Existencia::Sim;
        if (colunas && !e.VerificaExistenciaTabelaIndex(i.tabela, i.nome))
            e.ExecutaSQLComita(QString("create %1index %2 on %3 (%4)")
                                   .arg(i.descendente ? "descending " : "", i.nome, i.tabela, i.colunas.join(", ")));
    }
    if (e.ExisteCampo("AUGC3701", "ANVINCULOCATEGORIA") == Existencia::Sim)
        e.AlterarTamanhoCampo("AUGC3701", "ANVINCULOCATEGORIA", "2");
    // the assistance reservations, the item measures and the e-mail queue link a sales order, whose number is
    // longer than the five characters their creators give these columns (the order deletion clears them by number)
    for (const char* tabela : {"AATC01AP", "AATC01AA", "AVEC85VEME", "AUGC34MA"})
        if (e.ExisteCampo(tabela, "VECODIGO") == Existencia::Sim)
            e.AlterarTamanhoCampo(tabela, "VECODIGO", TAMANHO_PEDIDO);
    AlargarSegredos(e);
    e.DescartarCatalogo();
    e.CriarCampoTabela(TABELA_SENTINELA_MODULO, QString(CAMPO_SENTINELA_MODULO) + " VARCHAR(1)",
                       "Atualizacao propria do modulo aplicada");
}

namespace {
const DefinePasso registroModulo{"AtualizacaoModulo", &AtualizacaoModulo, {}, [](Esquema&) { return true; }};
} // namespace

} // namespace schema::passos1718
