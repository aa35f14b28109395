// The sales-order search: the statement from the selection panel (texts bound), its own read-only
// transaction, the modal picker.
#include "sales/uPesquisaVendas.h"
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "sales/uVendasConferencia.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Station.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "search/uGradeLayout.h"
#include "ui_uPesquisaVendas.h"
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <utility>

TfmPesquisaVendas* fmPesquisaVendas = nullptr;

namespace pesquisavendas {

// The search column of "Pelo Campo" and the sort expression of "Ordenar por".
const char* const colunasCampo[] = {"Ped.Numero_pedido",        "(Cli.Nome  COLLATE PT_PT)", "Ped.Data_emissao",
                                    "Ped.Data_entrega",         "Ped.Entregue",              "(Ped.veComprador  COLLATE PT_PT)",
                                    "(Vend.fNome  COLLATE PT_PT)"};
const char* const ordens[] = {"Ped.Numero_pedido desc", "Cli.Nome", "Ped.Data_emissao", "Ped.Data_entrega",
                              "Ped.Entregue", "Ped.veComprador"};
// "Tipo": the condition of each choice ("" for none).
const char* const condicoesTipo[] = {
    " and Ped.AUX2 = '0'",
    " and Ped.AUX2 = '1'",
    " and Ped.AUX2 in ('0', '1')",
    "",
    " and Ped.AUX2 = '0' and coalesce(Ped.IMPRESSO_NF, '') = ''",
    " and Ped.AUX2 = '0' and Ped.IMPRESSO_NF = 'N'",
    " and Ped.AUX2 = '0' and Ped.IMPRESSO_NF = 'S'",
    " and Ped.AUX2 = '0' and Ped.IMPRESSO_NF = 'C'",
};

const char* const selecaoPedido =
    "select Ped.NUMERO_PEDIDO, Ped.CODIGO_CLIENTE, Ped.CODIGO_VENDEDOR, Ped.DATA_EMISSAO, Ped.CODIGO_ENTREGA, "
    "Ped.VENDEDOR_EMPRESA, Ped.DATA_ENTREGA, Ped.OPERADOR, Ped.NUMERO_O_COM, Ped.DESCONTO_GERAL, Ped.OPERACAO, "
    "Ped.TABELA_VENCIMENTO, Ped.CODIG_TRANSPORTADORA, Ped.COD_REPRES, Ped.ENTREGUE, Cli.NOME, "
    "Cli.CODIGO_CLIENTE as CODIGOCLIENTE, Ped.VALOR_TOTAL, Ope.DESC_OP_NF, Opr.FNOME as NomeOperador, "
    "Vend.FNOME as NomeVendedor, Ped.AUX2 as TIPOPEDIDO, Ped.IMPRESSO_NF, Ped.OPCODIGO, Ped.VECOMPRADOR, "
    "Ped.VEOBSERVACAOOC, Ped.ASCODIGO, Sit.ASCOR, Ped.VECODIGODESTINO, Ped.AUX1, Ped.VEVALORDESPESA, "
    "Ped.VEOBSERVACAOPAGAMENTO, ";

// The order grid's columns: field, title.
const std::pair<const char*, const char*> colunasGradePesquisa[] = {
    {"NUMERO_PEDIDO", "Pedido"},         {"NOME", "Cliente"},          {"DATA_EMISSAO", "Emissão"},
    {"VALOR_TOTAL", "Total"},            {"DESC_OP_NF", "  Operação"}, {"ENTREGUE", "Observação"},
    {"DESCONTO_GERAL", "Desconto"},      {"COD_REPRES", "Representante"}, {"NomeVendedor", "Vendedor"},
    {"DATA_ENTREGA", "Data Entrega"},    {"TABELA_VENCIMENTO", "Tabela Vencimento"}, {"DOCUMENTO", "Documento"},
    {"OPCODIGO", "Ordem Produção"},      {"ASCODIGO", "Situação"},     {"VECOMPRADOR", "Comprador"},
};

// The item grid's columns: field, title.
const std::pair<const char*, const char*> colunasItensPesquisa[] = {
    {"NUMERO_PEDIDO", "Nº Pedido"}, {"CODIGO", "Código"}, {"DESCRICAO", "Descrição"}, {"VALOR", "Valor"},
    {"DESCONTO", "Desconto"},       {"QUANTIDADE", "Qtde."}, {"IPI", "% Ipi"},       {"OBS", "Observação"},
    {"ICMS", "% Icms"},
};

QString OpcaoPesquisa(const QString& campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed().toUpper() : QString(); }

int Marcado(const QObject& janela, const QString& grupo, int quantos)
{
    for (int i = 0; i < quantos; ++i)
        if (auto* r = janela.findChild<QRadioButton*>(grupo + QString::number(i)); r && r->isChecked())
            return i;
    return -1;
}

void Marca(QObject& janela, const QString& grupo, int indice, int quantos)
{
    for (int i = 0; i < quantos; ++i)
        if (auto* r = janela.findChild<QRadioButton*>(grupo + QString::number(i))) {
            r->setAutoExclusive(false);
            r->setChecked(i == indice);
            r->setAutoExclusive(true);
        }
}

} // namespace pesquisavendas

using namespace pesquisavendas;

SQLPesquisaVendas MontaSQLPesquisaVendas(const CriterioPesquisaVendas& c)
{
    SQLPesquisaVendas r;
    TdmGlobal& dm = *dmGlobal;
    TdmVendas* v = dmVendas();
    QString sql = selecaoPedido;
    sql += c.mostrarDocumentos ? "Doc.DOCUMENTO, Doc.SERIE_DOC as SERIE " : "Ped.VeReferenciaDocumento as DOCUMENTO, "
                                                                            "Ped.VeReferenciaSerie as SERIE ";
    sql += "from AVEC8501 Ped join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Ped.CODIGO_CLIENTE "
           "left join AFVC0901 Ope on Ope.COD_OP = Ped.OPERACAO left join AUGC0501 Opr on Opr.FCOD = Ped.OPERADOR "
           "left join AUGC0501 Vend on Vend.FCOD = Ped.CODIGO_VENDEDOR "
           "left join AATC01AS Sit on Sit.ASCODIGO = Ped.ASCODIGO ";
    if (c.mostrarDocumentos)
        sql += "left join ACEM1401 Doc on Doc.Cod_Pedido = Ped.NUMERO_PEDIDO ";
    sql += "where 1=1 " + dm.SQLFiltroFilial("AVEC8501", "Ped");
    if (!c.filial.trimmed().isEmpty()) {
        sql += " and Ped.veLocal = ?";
        r.valores << c.filial.trimmed();
    }
    // the typed text, always bound
    const int campo = qBound(0, c.campo, 6);
    const QString texto = c.texto.trimmed();
    if (campo == 2 || campo == 3) {
        if (!texto.isEmpty()) {
            const QDate data = TextoParaData(texto);
            if (!data.isValid()) {
                r.erro = QString("'%1' não é uma data válida").arg(c.texto);
                return r;
            }
            sql += QString(" and cast(%1 as date) = ?").arg(colunasCampo[campo]);
            r.valores << data;
        }
    } else {
        const bool numerico = campo == 0 && c.modo == 3 && dm.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 5;
        const QString coluna = colunasCampo[campo];
        switch (c.modo) {
        case 1:
            sql += " and upper(" + coluna + ") like ?";
            r.valores << texto.toUpper() + "%";
            break;
        case 2:
            sql += " and upper(" + coluna + ") like ?";
            r.valores << "%" + texto.toUpper();
            break;
        case 3:
            if (texto.isEmpty())
                break;
            if (numerico) {
                sql += " and cast(Ped.Numero_pedido as double precision) = ?";
                r.valores << texto.toInt();
            } else {
                sql += " and upper(" + coluna + ") = ?";
                r.valores << texto.toUpper();
            }
            break;
        default:
            if (texto.isEmpty())   // contains nothing in particular: every row
                break;
            sql += " and " + coluna + " containing ?";
            r.valores << texto.toUpper();
        }
    }
    if (c.tipo >= 0 && c.tipo < int(std::size(condicoesTipo)))
        sql += condicoesTipo[c.tipo];
    // the seller's own orders, unless at the point of sale
    if (v && !os::RunningAs("NFCE")) {
        const QString opcao = OpcaoPesquisa("PVUSUARIOVENDEDOR");
        const QString colunaVendedor = opcao == "V" ? "Ped.CODIGO_VENDEDOR"
                                       : opcao == "1" ? "Cli.CODIGO_REPRESENTACAO"
                                                      : "Ped.COD_REPRES";
        sql += v->RestricaoVendedor(colunaVendedor);
        sql += v->RestricaoVendedorOuRepresentada(opcao == "1" ? "Cli.CODIGO_REPRESENTACAO" : "Ped.CODIGO_VENDEDOR",
                                                  "Ped.COD_REPRES");
    }
    const QString oculta = OpcaoPesquisa("NFOCULTASERIEF");
    if ((OpcaoPesquisa("PVCONTACOMISSAO") == "R" && dm.UsuarioVendedor()) ||
        (!UsuarioMestre() && (oculta == "S" || oculta == "A")))
        sql += " and not exists (select 1 from ACEM1401 d where d.cod_pedido = Ped.numero_pedido)";
    if (c.apenasSaldo)
        sql += " and (select sum(coalesce(i.VEITENTREGATOTAL, 0) - coalesce(i.VEITENTREGAQUANTIDADE, 0)) from AVEC85IT i "
               "where i.numero_pedido = Ped.numero_pedido) > 0";
    if (c.situacao > 0) {
        sql += " and Ped.ASCODIGO = ?";
        r.valores << c.situacao;
    }
    if (!c.ordemCompra.trimmed().isEmpty()) {
        sql += " and Ped.NUMERO_O_COM = ?";
        r.valores << c.ordemCompra.trimmed();
    }
    if (!c.operacao.trimmed().isEmpty()) {
        sql += " and Ped.OPERACAO = ?";
        r.valores << c.operacao.trimmed();
    }
    if (c.unidos == 0)
        sql += " and coalesce(Ped.vecodigodestino, '') = ''";
    else if (c.unidos == 1)
        sql += " and not exists (select 1 from AVEC8501 o where o.vecodigodestino = Ped.numero_pedido)";
    // the sort, then the number
    QString ordem = ordens[qBound(0, c.ordem, 5)];
    if (c.ordenacao == 0 || c.ordenacao == 1) {
        ordem.replace(" desc", "");
        const QString sentido = c.ordenacao == 0 ? " asc" : " desc";
        sql += " order by " + ordem + sentido + ", Ped.Numero_pedido" + sentido;
    } else {
        sql += " order by " + ordem + (ordem.endsWith(" desc") ? QString() : QString(", Ped.Numero_pedido"));
    }
    r.sql = sql;
    return r;
}

// ---------------------------------------------------------------- the window
TfmPesquisaVendas::TfmPesquisaVendas(QWidget* parent)
    : ui::Form("fmPesquisaVendas", parent), trConsulta(dmGlobal ? &dmGlobal->Database1 : nullptr, "trConsulta"),
      quConsulta(dmGlobal ? &dmGlobal->Database1 : nullptr, &trConsulta, "quConsulta"),
      quAux(dmGlobal ? &dmGlobal->Database1 : nullptr, &trConsulta, "quAux"),
      ui_(std::make_unique<Ui::TfmPesquisaVendas>())
{
    ui_->setupUi(this);
    SetCaption("Pesquisa Pedido de Venda");
    KeyPreview = true;
    trConsulta.Params = {"read_committed", "rec_version", "nowait", "read"};
    DefaultButton = ui_->bbOk;
    ui::DBGrid& g = *ui_->dbgdConsulta;
    g.ReadOnly = true;
    g.SetRowSelect(true);
    g.SetMultiSelect(true);
    for (const auto& [campo, titulo] : colunasGradePesquisa)
        g.AddColumn(campo, QString::fromUtf8(titulo));
    ui::DBGrid& itens = *ui_->dbgdItens;
    itens.ReadOnly = true;
    itens.SetRowSelect(true);
    for (const auto& [campo, titulo] : colunasItensPesquisa)
        itens.AddColumn(campo, QString::fromUtf8(titulo));
    BindFields({&quConsulta, &quAux});
    ui::OnClick(ui_->bbOk, this, [this] { bbOkClick(); });
    ui::OnClick(ui_->bbMostrarItens, this, [this] { bbMostrarItensClick(); });
    ui::OnClick(ui_->bbConferencia, this, [this] {
        if (!PedidoAtual().isEmpty())
            MostraConferenciaPedido(PedidoAtual(), false);
    });
    itens.OnDblClick = [this] {
        quAux.Close();
        ui_->dbgdItens->setVisible(false);
        ui_->dbgdConsulta->setVisible(true);
    };
    g.OnDblClick = [this] {
        if (quConsulta.Active() && !quConsulta.IsEmpty())
            SetModalResult(ui::mrOk);
    };
    if (dmGlobal) {
        SalvarConfiguracaoDBGrid(g, true);
        const QString filtra = OpcaoPesquisa("UGFILTRAFILIAL");
        if (filtra == "S" || filtra == "T")
            ui_->edFilial->setText(dmGlobal->FilialAtual());
        if (os::RunningAs("NFCE"))
            Marca(*this, "rgTipo", 5, 8);
    }
}

TfmPesquisaVendas::~TfmPesquisaVendas() = default;

ui::DBGrid& TfmPesquisaVendas::Grade() { return *ui_->dbgdConsulta; }

QString TfmPesquisaVendas::PedidoAtual() const
{
    return quConsulta.Active() && !quConsulta.IsEmpty() ? quConsulta.FieldByName("NUMERO_PEDIDO").AsString() : QString();
}

CriterioPesquisaVendas TfmPesquisaVendas::Criterio() const
{
    CriterioPesquisaVendas c;
    c.texto = ui_->edTexto->text();
    c.filial = ui_->edFilial->text();
    c.campo = Marcado(*this, "rgCampo", 7);
    c.ordem = Marcado(*this, "rg2", 6);
    c.modo = Marcado(*this, "rg3", 4);
    c.tipo = Marcado(*this, "rgTipo", 8);
    c.mostrarDocumentos = ui_->ckMostrarDocumentos->isChecked();
    c.apenasSaldo = ui_->ckApenasSaldo->isChecked();
    c.situacao = ui_->cbSituacao->currentData().toInt();
    c.ordemCompra = ui_->edOC->text();
    c.operacao = ui_->edOperacao->text();
    c.unidos = Marcado(*this, "rgUnidos", 3);
    c.ordenacao = Marcado(*this, "rgOrdenacao", 2);
    return c;
}

void TfmPesquisaVendas::DefineCriterio(const CriterioPesquisaVendas& c)
{
    ui_->edTexto->setText(c.texto);
    ui_->edFilial->setText(c.filial);
    Marca(*this, "rgCampo", c.campo, 7);
    Marca(*this, "rg2", c.ordem, 6);
    Marca(*this, "rg3", c.modo, 4);
    Marca(*this, "rgTipo", c.tipo, 8);
    ui_->ckMostrarDocumentos->setChecked(c.mostrarDocumentos);
    ui_->ckApenasSaldo->setChecked(c.apenasSaldo);
    ui_->edOC->setText(c.ordemCompra);
    ui_->edOperacao->setText(c.operacao);
    Marca(*this, "rgUnidos", c.unidos, 3);
    Marca(*this, "rgOrdenacao", c.ordenacao, 2);
}

void TfmPesquisaVendas::bbOkClick()
{
    TraceScope t("[TfmPesquisaVendas.bbOkClick]");
    ui_->dbgdConsulta->setVisible(true);
    ui_->dbgdItens->setVisible(false);
    const SQLPesquisaVendas s = MontaSQLPesquisaVendas(Criterio());
    if (!s.erro.isEmpty()) {
        MostraAviso("Não foi possível efetuar a pesquisa.\r" + s.erro);
        return;
    }
    if (bDetectarErroSQL)
        MostraAviso(s.sql);
    // a failed search keeps the rows the grid shows
    try {
        vendas::Abre(quConsulta, s.sql, s.valores);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmPesquisaVendas.bbOkClick", e);
        MostraAviso("Não foi possível efetuar a pesquisa.\r" + TraduzirExcecao(e));
        try {
            if (!ultima_.sql.isEmpty())
                vendas::Abre(quConsulta, ultima_.sql, ultima_.valores);
        } catch (const std::exception&) {
        }
        return;
    }
    ultima_ = s;
    ui_->edTexto->setFocus();
}

void TfmPesquisaVendas::bbMostrarItensClick()
{
    TraceScope t("[TfmPesquisaVendas.bbMostrarItensClick]");
    try {
        quAux.Close();
        quAux.SQL = QStringList{"select it.*, prod.DESCRICAO from AVEC85IT it left join ACEC1101 prod on prod.CODIGO = "
                                "it.CODIGO where it.numero_pedido = :numero order by it.COD"};
        quAux.ParamByName("numero").SetAsString(PedidoAtual());
        const QString criador = OpcaoPesquisa("UGCREATORPESQUISA");
        if (criador == "S" || criador == "D")
            dmGlobal->AdicionaFieldDraveCreatorAlias(quAux, "AVEC85IT", "it");
        quAux.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Falha ao carregar pesquisa por item.\r" + TraduzirExcecao(e));
        return;
    }
    ui_->dbgdConsulta->setVisible(false);
    ui_->dbgdItens->setVisible(true);
}

bool TfmPesquisaVendas::FormKeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F11) {
        ui_->dbgdConsulta->setFocus();
        return true;
    }
    if (e->key() == Qt::Key_F12) {
        ui_->edTexto->setFocus();
        return true;
    }
    if (e->key() == Qt::Key_Escape && os::RunningAs("NFCE")) {
        SetModalResult(ui::mrCancel);
        return true;
    }
    return false;
}

void TfmPesquisaVendas::FormClose(ui::CloseAction&)
{
    if (dmGlobal)
        SalvarConfiguracaoDBGrid(*ui_->dbgdConsulta, false);
}

bool SelecionaVenda(QString& numero)
{
    TraceScope t("[SelecionaVenda]");
    TfmPesquisaVendas* janela = new TfmPesquisaVendas();
    janela->BindGlobal(&fmPesquisaVendas);
    fmPesquisaVendas = janela;
    const bool escolhido = janela->ShowModal() == ui::mrOk && !janela->PedidoAtual().isEmpty();
    if (escolhido)
        numero = janela->PedidoAtual();
    delete janela;
    return escolhido;
}
