// The sibling entries as calls on the registry, each with its package and its argument order.
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/siblings/Siblings.h"
#include <utility>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QObject>

namespace pacotes {

namespace {

// The auxiliary package's windows that this module has itself: its dispatcher opens them here, and every
// other name still gets the package's "not installed" answer.
const struct {
    const char* nome;
    // The class must also be registered in this module: ShowJanela checks this name with
    // JanelaModuloRegistrada, and an entry whose class is not registered goes to the sibling
    // package like an unlisted window.
    const char* classe;
    // Handed unchanged to AbrirJanelaModulo, so whether a listed window opens modally is decided
    // in this table and not by the caller.
    ModoJanela modo;
} kJanelasOutDoModulo[] = {
    {"fmFornecedorComissao", "TfmFornecedorComissao", ModoJanela::PrimeiroUso},
    {"fmFornecedorInfo", "TfmFornecedorInfo", ModoJanela::PrimeiroUsoModal},
    {"fmClienteContatoVisita", "TfmClienteContatoVisita", ModoJanela::PrimeiroUso},
    {"fmEmailAutomatico", "TfmEmailAutomatico", ModoJanela::PrimeiroUso},
    {"fmExportaArquivos", "TfmExportaArquivos", ModoJanela::PrimeiroUso},
    {"fmSMSAgenda", "TfmSMSAgenda", ModoJanela::PrimeiroUso},
    {"fmComissao", "TfmComissao", ModoJanela::PrimeiroUsoModal},
};

// Entries whose names do not tell the stand-in what they are.
const struct {
    // Spelled exactly as in the Chamar calls further down. An entry renamed there has to be
    // renamed here too, or its declared kind no longer belongs to any call.
    const char* entrada;
    siblings::EntryKind tipo;
} kTiposDeclarados[] = {
    {"SelecionaPatCadastro", siblings::EntryKind::Window},
    {"SelecionaCadastroContatoFornecedores", siblings::EntryKind::Window},
    {"EmitirRelatorioDravePreview", siblings::EntryKind::Window},
    {"NFEExecutarProcedimento", siblings::EntryKind::Other},
    {"NFSEExecutarProcedimento", siblings::EntryKind::Other},
    {"QueryDaTabela", siblings::EntryKind::Other},
    {"SelecionarDeveloper", siblings::EntryKind::Window},
    {"AbrirPesquisaReferentePelaGrid", siblings::EntryKind::Window},
    {"AbrirPesquisaReferenteTabela", siblings::EntryKind::Picker},
    {"AbrirProdutoMovimentoItem", siblings::EntryKind::Window},
    {"LFGerarContaRetencaoCorrente", siblings::EntryKind::Other},
    {"NSGerarNumeroPorFaixaCorrente", siblings::EntryKind::Other},
    {"RetornaLoteEmEstoque", siblings::EntryKind::Other},
};

// The bool exists only to give the loop an initialiser to run in: the kinds are declared during
// static initialisation, without any explicit call. The table holds constants alone, so it is
// ready before this runs.
const bool tiposDeclarados = [] {
    for (const auto& t : kTiposDeclarados)
        siblings::DeclareKind(t.entrada, t.tipo);
    return true;
}();

// The list is taken by reference because it carries answers as well as arguments: an entry may
// overwrite its slots, and the pickers below read them after the call. The log line comes first,
// so the trace names the entry even when the call throws.
QVariant Chamar(const char* pacote, const char* entrada, QVariantList& args)
{
    Log("[pacotes]", QString("%1.%2").arg(pacote, entrada));
    return siblings::Call(pacote, entrada, args);
}

// For entries of which only the return value matters. The temporary list is moved into a named one
// so that the overload above can take it; whatever the package writes into the slots is dropped
// with it. Without a third argument the list is empty.
QVariant Chamar(const char* pacote, const char* entrada, QVariantList&& args = {})
{
    QVariantList a = std::move(args);
    return Chamar(pacote, entrada, a);
}

// A picker with one key written back at index 0.
bool Seleciona1(const char* pacote, const char* entrada, QString& chave)
{
    // The caller's current key travels as the argument, and the same slot later holds the chosen
    // one.
    QVariantList a{chave};
    if (!Chamar(pacote, entrada, a).toBool())
        return false;
    // Reached only on a true answer, so a cancelled pick leaves the caller's key as it was.
    // QList::value gives an empty variant, and so an empty text, if the slot is gone.
    chave = a.value(0).toString();
    return true;
}

// The same exchange with two keys, at indexes 0 and 1. Both are replaced or neither is.
bool Seleciona2(const char* pacote, const char* entrada, QString& chave1, QString& chave2)
{
    QVariantList a{chave1, chave2};
    if (!Chamar(pacote, entrada, a).toBool())
        return false;
    chave1 = a.value(0).toString();
    chave2 = a.value(1).toString();
    return true;
}

QString Procedimento(const char* pacote, const char* entrada, const QString& acao, const QString& sql,
                     const QString& usuario, const QString& senha)
{
    // The fifth slot goes in empty and is the one the package answers in. The call's own return
    // value is ignored, and the result is "" when the slot is left alone.
    QVariantList a{acao, sql, usuario, senha, QString()};
    Chamar(pacote, entrada, a);
    return a.value(4).toString();
}

} // namespace

// Tries three routes in order: a window of this module for code "Out", the fixed entry for "MDFe",
// and the registry's ShowWindow for the rest. Codes and listed window names are compared without
// regard to case, so ("out", "FMCOMISSAO") finds TfmComissao with PrimeiroUsoModal.
void ShowJanela(const QString& codigo, const QString& janela)
{
    (void)tiposDeclarados;
    Log("[pacotes]", QString("ShowJanela%1(%2)").arg(codigo, janela));
    if (codigo.compare("Out", Qt::CaseInsensitive) == 0)
        for (const auto& [nome, classe, modo] : kJanelasOutDoModulo)
            if (janela.compare(QString::fromLatin1(nome), Qt::CaseInsensitive) == 0 && JanelaModuloRegistrada(classe)) {
                AbrirJanelaModulo(classe, modo, janela);
                // Leaves at once, or the package would be asked for the same window as well.
                return;
            }
    // This code needs its own branch because the entry belongs to Mor3Cte70, a package whose name
    // does not follow from "MDFe".
    if (codigo.compare("MDFe", Qt::CaseInsensitive) == 0)
        siblings::Call("Mor3Cte70", "ShowJanelaMDFe", QVariantList{janela});
    else
        siblings::ShowWindow(codigo, janela);
}

// Takes the result of a picker that has already run and returns it unchanged; the only effect is
// the notice. A pick cancelled in an installed package stays quiet, since IsInstalled is then
// true.
bool EscolhidoNoPacote(const char* pacote, bool escolheu)
{
    if (!escolheu && !siblings::IsInstalled(pacote))
        siblings::NotifyNotInstalled(pacote);
    return escolheu;
}

void CriarDataFor() { Chamar("Mor3For70", "CriarDataFor"); }
void CriarDataPro() { Chamar("Mor3Pro70", "CriarDataPro"); }
void CriarDataTec() { Chamar("Mor3Tec70", "CriarDataTec"); }
void CriarDataCpr() { Chamar("Mor3Cpr70", "CriarDataCpr"); }

QString NFEExecutarProcedimento(const QString& acao, const QString& sql, const QString& usuario,
                                const QString& senha)
{
    return Procedimento("Mor3Nfe70", "NFEExecutarProcedimento", acao, sql, usuario, senha);
}

QString NFSEExecutarProcedimento(const QString& acao, const QString& sql, const QString& usuario,
                                 const QString& senha)
{
    return Procedimento("Mor3NFS70", "NFSEExecutarProcedimento", acao, sql, usuario, senha);
}

bool SelecionaOrdemServico(int& numero)
{
    // Not done through Seleciona1, which handles text keys: the number goes in as an int variant
    // and comes back through toInt, which gives 0 for a value it cannot convert.
    QVariantList a{numero};
    if (!Chamar("Mor3Tec70", "SelecionaOrdemServico", a).toBool())
        return false;
    numero = a.value(0).toInt();
    return true;
}

bool SelecionaConhecimento(QString& numero) { return Seleciona1("Mor3Tra70", "SelecionaConhecimento", numero); }
bool SelecionaNotaFiscal(QString& numero) { return Seleciona1("Mor3Tra70", "SelecionaNotaFiscal", numero); }
bool SelecionaCTe(QString& numero) { return Seleciona1("Mor3Cte70", "SelecionaCTe", numero); }
bool SelecionaCtbConta(QString& conta, QString& texto) { return Seleciona2("Mor3Ctb70", "SelecionaCtbConta", conta, texto); }
bool SelecionaCtbLancamento(QString& lancamento) { return Seleciona1("Mor3Ctb70", "SelecionaCtbLancamento", lancamento); }
bool SelecionaLFMovimento(QString& movimento, QString& tipo)
{
    return Seleciona2("Mor3Ctb70", "SelecionaLFMovimento", movimento, tipo);
}
bool SelecionaCXMovimento(QString& conta, QString& controle)
{
    return Seleciona2("Mor3Cxa70", "SelecionaCXMovimento", conta, controle);
}
bool SelecionaPesquisaDravePreview(const QString& colunaChave, QString& codigo)
{
    // Index 0 is input only. The chosen code comes back at index 1, the place of the current code.
    QVariantList a{colunaChave, codigo};
    if (!Chamar("Mor3Cpr70", "SelecionaPesquisaDravePreview", a).toBool())
        return false;
    codigo = a.value(1).toString();
    return true;
}

void SelecionarDeveloper(QObject* formAtivo, QObject* janela)
{
    // The variants carry bare pointers: ownership stays with the caller, and both objects must
    // outlive the call.
    Chamar("Mor3Cpr70", "SelecionarDeveloper", {QVariant::fromValue(formAtivo), QVariant::fromValue(janela)});
}
void AbrirPesquisaReferentePelaGrid(QObject* grade)
{
    Chamar("Mor3Cpr70", "AbrirPesquisaReferentePelaGrid", {QVariant::fromValue(grade)});
}
bool AbrirPesquisaReferenteTabela(const QString& tabela, const QString& campoMostra, const QString& campoRetorno,
                                  QString& resultado1, QString& resultado2)
{
    // Slots 0 to 2 describe the search and are not read back; slots 3 and 4 carry the two results
    // in both directions.
    QVariantList a{tabela, campoMostra, campoRetorno, resultado1, resultado2};
    if (!Chamar("Mor3Cpr70", "AbrirPesquisaReferenteTabela", a).toBool())
        return false;
    resultado1 = a.value(3).toString();
    resultado2 = a.value(4).toString();
    return true;
}
bool SelecionaDefeitoMulti(QObject* dataSet)
{
    // No key is read back here, because the package works on the dataset behind the pointer. An
    // empty answer counts as false.
    return Chamar("Mor3Tec70", "SelecionaDefeitoMulti", {QVariant::fromValue(dataSet)}).toBool();
}
bool SelecionaEquipamento(int& codigo)
{
    QVariantList a{codigo};
    if (!Chamar("Mor3Tec70", "SelecionaEquipamento", a).toBool())
        return false;
    codigo = a.value(0).toInt();
    return true;
}
void LFGerarContaRetencaoCorrente() { Chamar("Mor3Ctb70", "LFGerarContaRetencaoCorrente"); }
void AbrirProdutoMovimentoItem(const QString& produto, const QString& ramo, const QString& ramoFinal)
{
    Chamar("Mor3Prd70", "AbrirProdutoMovimentoItem", {produto, ramo, ramoFinal});
}
void NSGerarNumeroPorFaixaCorrente(const QString& inicial, const QString& final)
{
    Chamar("Mor3Out70", "NSGerarNumeroPorFaixaCorrente", {inicial, final});
}
double RetornaLoteEmEstoque(const QString& produto, const QString& lote, const QString& extra)
{
    // An answer that is not a number, an empty variant included, reads as 0.0.
    return Chamar("Mor3Out70", "RetornaLoteEmEstoque", {produto, lote, extra}).toDouble();
}

// A braced list cannot bind to a non-const reference, so these loaders use the overload that takes
// a temporary, and nothing is written back to the caller.
void CarregaOrdemServico(int numero) { Chamar("Mor3Tec70", "CarregaOrdemServico", {numero}); }
void CarregaConhecimento(const QString& numero) { Chamar("Mor3Tra70", "CarregaConhecimento", {numero}); }
void CarregaNotaFiscal(const QString& numero) { Chamar("Mor3Tra70", "CarregaNotaFiscal", {numero}); }
void CteCarregaConhecimento(const QString& numero) { Chamar("Mor3Cte70", "CteCarregaConhecimento", {numero}); }
void CarregaCtbLancamento(const QString& lancamento) { Chamar("Mor3Ctb70", "CarregaCtbLancamento", {lancamento}); }
void CarregaCtbConta(const QString& conta, const QString& empresa)
{
    Chamar("Mor3Ctb70", "CarregaCtbConta", {conta, empresa});
}

void SelecionaPatCadastro(int tipo) { Chamar("Mor3Pat70", "SelecionaPatCadastro", {tipo}); }
void SelecionaCadastroContatoFornecedores(const QString& fornecedor)
{
    Chamar("Mor3Cli70", "SelecionaCadastroContatoFornecedores", {fornecedor});
}
void AbreCadastroEAIE(const QString& filial) { Chamar("Mor3Out70", "AbreCadastroEAIE", {filial}); }

void AbrePesquisaDravePreview(const QString& area) { Chamar("Mor3Cpr70", "AbrePesquisaDravePreview", {area}); }
void EmitirRelatorioDravePreview(int codigo, const QVariant& a, int b, const QVariant& c, int d)
{
    // The five values are told apart by position alone, so their order here must stay that of the
    // declaration.
    Chamar("Mor3Cpr70", "EmitirRelatorioDravePreview", {codigo, a, b, c, d});
}
QVariant QueryDaTabela(const QString& nomeDataSet) { return Chamar("Mor3Cpr70", "QueryDaTabela", {nomeDataSet}); }

} // namespace pacotes
