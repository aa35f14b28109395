// The register's tax, accounting and additional-information tabs: the default operations of exit and entry,
// the guideline price, the warranty in days or years and the manufacturer.
#include "catalogue/uProdutoFormatar.h"
#include "catalogue/uProdutoInterno.h"
#include "ui_uProduto.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Events.h"
#include "products/dmProdutos.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include <QPushButton>
#include <QToolButton>

using namespace cadprod;

namespace {
// The kinds of the entry operations: the exit field refuses them, the entry field requires them.
const QStringList kTiposEntrada{"5", "0", "A", "D"};
// A warranty of more years than this does not fit the column (days in a SMALLINT).
constexpr int kMaximoAnosGarantia = 89;
} // namespace

void TfmProduto::LigaImpostos()
{
    Ui::TfmProduto& u = *ui_;
    ui::OnClick(u.sbPesquisaOperacaoSaida, this, [this] { OperacaoPesquisa(false); });
    ui::OnClick(u.sbPesquisaOperacaoEntrada, this, [this] { OperacaoPesquisa(true); });
    ui::OnClick(u.sbProdutoOperacao, this, [] { siblings::ShowWindow("Out", "fmOperacaoProduto"); });
    CliqueLegenda(u.laOperacaoSaida, [] { siblings::ShowWindow("Out", "OperacaoXProdutoXFilial"); });
    ui::OnClick(u.BtPautaFiscal, this, [] { siblings::Call("Mor3Out70", "SelecionaPautaFiscal", {CodigoAtual()}); });
    CliqueLegenda(u.laValorPauta, [this] { CalcularPrecoInternacional(); });
    CliqueLegenda(u.laPercPauta, [this] { CalcularPrecoInternacional(); });
    CliqueLegenda(u.laInfoDiasGarantia, [this] { laGarantiaClick(); });
    ui::Connect(u.dbedGarantia, &QLineEdit::editingFinished, this, [this] { dbedGarantiaExit(); });
    ui::OnClick(u.sbFabricante, this, [this] { sbFabricanteClick(); });
    ui::OnClick(u.bbFormatarTextoComercial, this, [] { AbrirFormatacaoTextoProduto("PRSITETEXTOCOMERCIAL"); });
    ui::OnClick(u.bbFormatarEspecificacao, this, [] { AbrirFormatacaoTextoProduto("PRSITEESPECIFICAOTECNICA"); });
}

void TfmProduto::OperacaoPesquisa(bool entrada)
{
    QString codigo, tipo, r3;
    if (!SelecionaPesquisaGeral(tpOperacao, codigo, tipo, r3, "cod_op", "tipo_op", "cod_op"))
        return;
    if (kTiposEntrada.contains(tipo.trimmed()) != entrada)
        MostraAviso("Tipo de operação inválido!", true);
    EditaSeNavegando(Produtos());
    Produtos().FieldByName(entrada ? "OFCODIGOENTRADA" : "OFCODIGO").SetAsString(codigo);
}

void TfmProduto::laGarantiaClick()
{
    QLabel* l = ui_->laInfoDiasGarantia;
    l->setText(l->text() == "Dias Garantia" ? "Anos Garantia" : "Dias Garantia");
}

void TfmProduto::dbedGarantiaExit()
{
    if (ui_->laInfoDiasGarantia->text() != "Anos Garantia")
        return;
    bool ok = false;
    const int anos = ui_->dbedGarantia->text().trimmed().toInt(&ok);
    if (ok && anos > kMaximoAnosGarantia)
        MostraAviso("Informe no máximo 89 anos de garantia.", true);
    EditaSeNavegando(Produtos());
    Produtos().FieldByName("PRGARANTIA").SetAsInteger(ok ? anos * 365 : 0);
}

void TfmProduto::sbFabricanteClick()
{
    EditaSeNavegando(Produtos());
    QString codigo = Texto(Produtos(), "FOFABRICANTE"), tipo;
    if (!SelecionaFornecedor(codigo, tipo, Vale(chave::recuperaPesquisa)))
        return;
    if (tipo.trimmed() != "B")
        MostraAviso("Fornecedor não é do tipo fabricante!", true);
    Produtos().FieldByName("FOFABRICANTE").SetAsString(codigo);
}
