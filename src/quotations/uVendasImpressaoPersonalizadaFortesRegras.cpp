// The print rules of the customised order print: the report's and the item band's before-print, the text of
// each control and the totals (two tables of control -> rule), the print query's fields, the page start, the
// printed flag and the preview's send.
#include "quotations/uVendasImpressaoPersonalizadaFortes.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "platform/report/Expression.h"
#include "platform/report/Printing.h"
#include "quotations/uSendMailOptions.h"
#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include "sales/uVendasImpressao.h"
#include "shared/uGlobal.h"
#include <QHash>
#include <QImage>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

// Each rule catches its own failure and shows it after its code; the print goes on.
void Protege(const char* codigo, const std::function<void()>& regra)
{
    try {
        // A rule that throws leaves the text or flag it was given as it stood when the exception
        // left it, so a control keeps the text the engine had set unless the rule had already
        // changed it.
        regra();
    } catch (const db::EAbort&) {
        // An abort is passed on and not shown as a notice. This handler has to stay ahead of the
        // std::exception one, which takes whatever it is able to match.
        throw;
    } catch (const std::exception& e) {
        // The code is plain Latin-1 while the message is read as UTF-8, the encoding toStdString()
        // gives the texts thrown by the rules here; reading both the same way would spoil the
        // accents.
        MostraAviso(QString::fromLatin1(codigo) + QString::fromUtf8(e.what()));
    }
}

QString Formata(const QString& mascara, double v) { return report::FormatValue(mascara, QVariant(v)); }

} // namespace

// What the rules read once per print: the order's observations, measures and database totals.
struct RegrasImpressaoFortes {
    // Filled once before printing and then only looked up. A repeated order and sequence keeps the
    // row read last. Sequence -1 is read as the order's payment note, the others are matched with
    // the COD of an item.
    QHash<QString, QString> observacoes;                         // AUGC70OB "V": order + "|" + sequence
    // The pairs hold the two measures already turned into text, in the order the rows were read;
    // the measure labels count on that order.
    QHash<QString, QList<QPair<QString, QString>>> medidas;      // AVEC85VEME: order + "|" + item
    // Ready-made texts that the controls just return: the first three are set before the print
    // starts, entregaPagina again at each page start.
    QString observacaoAdicional, observacaoPagamento, totalizador, entregaPagina;
    // Belongs to the item being printed; the item band's before-print must have run before the
    // controls of the band ask for their text.
    QString observacaoItem;
    QList<QPair<QString, QString>> medidasItem;                  // the current item's rows
    QString unidadeMedida;                                       // and the unit its measures print with
    int itensImpressos = 0;
    // 2 makes the band's after-print start a new page, 0 does not. It keeps its value from item to
    // item until the picture step sets it again.
    int quebraItem = 0;                                          // the item band's page-break mode
    QHash<QString, QPair<QString, QByteArray>> fotosProduto;     // AUGC70FT "P" 0 of the items' products
    // Kept apart from the map, because an order whose products have no pictures leaves the map
    // empty and would otherwise repeat the query at each item.
    bool fotosLidas = false;
    // Built at the first item that needs it and reused with new parameters for the following ones.
    std::unique_ptr<db::Query> fotoItem;
};

namespace {

// The bar keeps the two parts apart: order "1" with item 23 gives "1|23" and order "12" with item
// 3 gives "12|3"; joined plainly, both would be "123".
QString Chave(const QString& pedido, int sequencia) { return pedido + "|" + QString::number(sequencia); }

} // namespace

// Connects the print's events to the rules. The layout's controls and bands must exist by now,
// since they are looked up by name and used at once, and the calculated fields have to be added
// before the query is opened.
void TfmVendasImpressaoPersonalizadaFortes::LigaRegras()
{
    // Created first because the handlers set below reach their state through regras_; a new object
    // also drops whatever an earlier wiring had kept.
    regras_ = std::make_unique<RegrasImpressaoFortes>();
    report::Report& r = rlVendasImpressaoPersonalizadaFortes;
    quVendaImpPer.AddField("VEITVALORLIQUIDO", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    quVendaImpPer.AddField("VEFONTEBARCODE", db::FieldType::ftString, 10, db::FieldKind::fkCalculated);
    quVendaImpPer.OnCalcFields = [this](db::DataSet& ds) { quVendaImpPerCalcFields(ds); };
    dmGlobal->LigarTrace(quVendaImpPer);
    // The handler already in AfterOpen is moved into the lambda and called after the form's own
    // step; a plain assignment would lose it. The capture is built before the assignment takes
    // place, so the member is still whole when it is moved.
    quVendaImpPer.AfterOpen = [this, trace = std::move(quVendaImpPer.AfterOpen)](db::DataSet& ds) {
        quVendaImpPerAfterOpen();
        trace(ds);
    };

    // A column the query does not have reads as empty text, and as 0 in the numeric helper below,
    // so a rule can name a column that some queries lack.
    const auto campo = [this](const char* nome) -> QString {
        db::Field* f = Campo(nome);
        return f ? f->AsString() : QString();
    };
    const auto numero = [this](const char* nome) -> double {
        db::Field* f = Campo(nome);
        return f ? f->AsFloat() : 0;
    };
    // Sums over all the item rows of the order in the database, so items left out of the print by
    // the item band's rule still count in the totals.
    const auto soma = [this](const QString& expressao) {
        return dmGlobal->CarregaNumero(expressao, "AVEC85IT", " where NUMERO_PEDIDO = " + StrToSQL(PedidoImpresso()));
    };

    // The text comes in by reference holding what the engine would print; a rule that returns
    // without assigning it keeps that text.
    struct Regra {
        const char* controle;
        const char* codigo;   // nullptr: the failure goes to the engine
        std::function<void(QString&)> texto;
    };
    // The helpers are captured by value because the handlers run during the print, long after this
    // method and its local lambdas are gone.
    const std::vector<Regra> textos = {
        {"qrtePedNumero", nullptr, [this](QString& t) {
             if (Opcao("PVINTEGRAPENDENCIA") == "S" && !NumerosPedido.isEmpty())
                 t = NumerosPedido;
         }},
        {"qrteProdCodigo", nullptr, [campo](QString& t) {
             // Header choice "2" prints the complement, "3" the other code, and anything else,
             // blank included, the product's own code.
             const QString cabecalho = campo("CODCABECALHO").trimmed();
             t = cabecalho == "2" ? campo("COMPLEMENTO") : cabecalho == "3" ? campo("OUTRO_CODIGO") : campo("CODIGO");
         }},
        {"qrteProdDescricao", "2.7:", [this, campo](QString& t) {
             // A generic product has no useful description of its own, so the item's OBS is
             // printed in its place.
             t = ProdutoGenerico(campo("CODIGO")) ? campo("OBS") : campo("DESCRICAO");
             if (Opcao("NFDESCRICAOALT") == "S") {
                 const QString alternativa = dmGlobal->CarregaDado(
                     "DADESCRICAO", "ACEC11DA", " where PRCODIGO = " + StrToSQL(campo("CODIGO")) +
                                                    " and DACODIGOEMITENTE = " + StrToSQL(campo("CODIGO_CLIENTE")) +
                                                    " and DAIDENTIFICADOR = 'C'");
                 // A description registered for this product and customer wins over both texts
                 // above; without one the text chosen before stays.
                 if (!alternativa.isEmpty())
                     t = alternativa;
             }
         }},
        {"qrteProdQtdeEmb", "9:", [numero, campo](QString& t) {
             t = Formata("###,###,##0.####", QuantidadeEmbalagemImpressao(campo("MULTIPLICA_OU_DIVIDE").trimmed(),
                                                                            numero("QUANTIDADE"), numero("QTDE_EMBALAGEM")));
         }},
        {"qrteProdQuantidade", nullptr, [this, numero](QString& t) {
             // Without the option the control keeps the engine's text; with it, the separate
             // printed quantity is shown in the edit format of QUANTIDADE.
             if (Opcao("NFQTDEIMPRESSA") == "S")
                 t = Formata(quVendaImpPer.FieldByName("QUANTIDADE").EditFormat, numero("VEQUANTIDADEIMPRESSA"));
         }},
        {"qrteProdPesoBruto", nullptr, [this, numero](QString& t) {
             t = Formata("###,###,###,###,##0.00##", numero(Opcao("NFQTDEIMPRESSA") == "S" ? "QUANTIDADE" : "PESOBRUTO"));
         }},
        {"qrteProdPesoLiquido", nullptr, [this, numero](QString& t) {
             t = Formata("###,###,###,###,##0.00##", numero(Opcao("NFQTDEIMPRESSA") == "S" ? "QUANTIDADE" : "PESOLIQUIDO"));
         }},
        {"qrteProdUnMed", nullptr, [this, campo](QString& t) {
             if (Opcao("UGALTERAUNIDADE") == "S" || Opcao("UGALTERAUNIDADE") == "E")
                 t = campo("VEITUNIDADE");
         }},
        {"qrteItemGrupo", nullptr, [campo](QString& t) {
             // The group's description comes from the group table when the item has a group code,
             // and from the print query when the code is blank.
             const QString grupo = campo("GRCODIGO").trimmed();
             t = grupo.isEmpty() ? campo("DESCRICAOGRUPO")
                                 : dmGlobal->CarregaDado("DESCRICAO", "ACEC1201", " where CODIGO = " + StrToSQL(grupo));
         }},
        {"qrlaItemColecao", nullptr, [this](QString& t) { t = Opcao("PRMARCA") == "S" ? "Marca" : "Coleção"; }},
        {"qrlaAssinala", "2.1:", [numero](QString& t) { t = numero("QUANTIDADE") > numero("ESTOQUE") ? "*" : " "; }},
        {"qrteItemMedida", "2.1:", [this, campo](QString& t) {
             // each row and its " X ", the last two characters cut: the text ends in a blank, not in a cut number
             t.clear();
             for (const auto& m : regras_->medidasItem)
                 t += m.first + " X " + m.second + " X ";
             // Rows 10/20 and 30/40 build "10 X 20 X 30 X 40 X ", and the cut leaves "10 X 20 X 30
             // X 40 ". With no rows the text is empty and chop() does nothing.
             t.chop(2);
         }},
        {"qrtePedFone", nullptr, [](QString& t) { t = TextoFoneImpressao(t); }},
        {"qrtePedFax", nullptr, [](QString& t) { t = TextoFoneImpressao(t); }},
        {"qrteEmpEndereco", nullptr, [this](QString& t) {
             // The district is added here only while the control for the state is hidden.
             t = dmGlobal->ParamEmpresa("ENDERECO");
             if (!Objeto("qrteEmpUF")->Visible)
                 t += " Bairro: " + dmGlobal->ParamEmpresa("BAIRRO");
         }},
        {"qrteObservacao", "2.8:", [campo](QString& t) {
             // The message parts are joined with no separator, and only when the order has a
             // message code.
             t = campo("ENTREGUE");
             if (!campo("MGCODIGO").trimmed().isEmpty())
                 t += " " + campo("MSGDESCRICAO") + campo("MENSAGEM_1") + campo("MENSAGEM_2") + campo("MENSAGEM_3") +
                      campo("MGTEXTO");
         }},
        {"qrteParcela", "2.5:", [campo](QString& t) {
             // Unless the order is flagged "S" in IMPRESSO_NF there are no instalments to list and
             // the control keeps its text.
             if (campo("IMPRESSO_NF") != "S")
                 return;
             TdmFinanceiro* financeiro = dmFinanceiro();
             if (!financeiro) {
                 Log("[TfmVendasImpressaoPersonalizadaFortes.qrteParcela]", "CarregaParcelasReceber: rotina não disponível");
                 return;
             }
             // Instalments are loaded by customer and document, so the order's document is looked
             // up first.
             const QString documento =
                 dmGlobal->CarregaDado("DOCUMENTO", "ACEM1401", " where COD_PEDIDO = " + StrToSQL(campo("NUMERO_PEDIDO")));
             financeiro->CarregaParcelasReceber(campo("CODIGO_CLIENTE"), documento, {});
             db::Query& q = financeiro->quReceber;
             QString s;
             // The loop walks the finance module's own quReceber and leaves it at its end. An
             // order without instalments gives an empty text.
             for (q.First(); !q.Eof(); q.Next())
                 s += "Parcela " + q.FieldByName("SEQUENCIA").AsString() + " >> " + " Vcto.: " +
                      q.FieldByName("DATA_VENCIMENTO").AsDateTime().toString("dd/MM/yy") + " Valor: " +
                      Formata("###,###,###,###,##0.00", q.FieldByName("VALOR_DOCUMENTO").AsFloat()) + " ; ";
             t = s;
         }},
        {"qrteNumeroPagina", "8:", [this](QString& t) {
             // The total of pages is taken from the form in the global pointer when there is one,
             // otherwise from this form; the text already holds the current page, so page 2 of 5
             // becomes "2/5".
             const TfmVendasImpressaoPersonalizadaFortes* f =
                 fmVendasImpressaoPersonalizadaFortes ? fmVendasImpressaoPersonalizadaFortes : this;
             t += "/" + f->TotalPaginas;
         }},
        {"qrteQuantidadeTotal2", nullptr, [soma](QString& t) { t = Formata("0.####", soma("sum(quantidade)")); }},
        {"qrteItemObs", nullptr, [this](QString& t) { t = regras_->observacaoItem; }},
        {"qrteObsAdic", nullptr, [this](QString& t) { t = regras_->observacaoAdicional; }},
        {"qrteObsPgto", nullptr, [this](QString& t) { t = regras_->observacaoPagamento; }},
        {"qrteTotalizador", nullptr, [this](QString& t) { t = regras_->totalizador; }},
        {"qrlaEntregaItemRod", nullptr, [this](QString& t) { t = regras_->entregaPagina; }},
    };
    // the totals read the printed order in the database
    const auto total = [this](const char* nome, double v) {
        // These controls replace the engine's text, so their own mask has to be applied by hand;
        // without a mask the plain value text is used.
        const QString mascara = Objeto(nome)->Mask;
        return mascara.isEmpty() ? report::ValueText(QVariant(v)) : Formata(mascara, v);
    };
    const auto precoMedio = [this, soma](const QString& coluna) {
        // The average is the order's total over the summed quantity: 100 over 8 pieces gives 12.5.
        // A sum below 1 gives 0, which also keeps an order without quantities from dividing by
        // zero.
        const int quantidade =
            dmGlobal->CarregaNumeroInteiro("sum(" + coluna + ")", "AVEC85IT", " where NUMERO_PEDIDO = " + StrToSQL(PedidoImpresso()));
        return quantidade < 1 ? 0.0 : quVendaImpPer.FieldByName("VALOR_TOTAL").AsFloat() / quantidade;
    };
    const std::vector<Regra> totais = {
        {"qrteQuantidadeTotal", nullptr, [total, soma](QString& t) { t = total("qrteQuantidadeTotal", soma("sum(quantidade)")); }},
        {"qrteQuantidadeTotalImpressa", nullptr, [total, soma](QString& t) {
             t = total("qrteQuantidadeTotalImpressa", soma("sum(VEQUANTIDADEIMPRESSA)"));
         }},
        {"qrtePedValorTotalProd", nullptr, [total, soma](QString& t) { t = total("qrtePedValorTotalProd", soma("sum(TOTAL_UNIT)")); }},
        {"qrtePrecoMedioImpresso", "10:", [total, precoMedio](QString& t) {
             t = total("qrtePrecoMedioImpresso", precoMedio("quantidade"));
         }},
        {"qrtePrecoMedio", "11:", [total, precoMedio](QString& t) { t = total("qrtePrecoMedio", precoMedio("VEQUANTIDADEIMPRESSA")); }},
        {"qrtePedContador", nullptr, [this, total](QString& t) { t = total("qrtePedContador", regras_->itensImpressos); }},
    };
    for (const std::vector<Regra>* tabela : {&textos, &totais})
        for (const Regra& g : *tabela) {
            report::ReportObject* o = Objeto(g.controle);
            // The table row is copied into the handler, since both tables are local to this
            // method. Rules without a code are assigned bare, so that their exceptions are not
            // caught here.
            o->OnPrint = g.codigo ? std::function<void(QString&)>([g](QString& t) { Protege(g.codigo, [&] { g.texto(t); }); })
                                  : g.texto;
        }
    // the measure labels: row ceil(k / 2), its first measure for odd k, the second for even k
    for (int k = 1; k <= 24; ++k)
        Objeto("qrlaItemM" + QString::number(k))->OnPrint = [this, k](QString& t) {
            Protege(k % 2 ? "7:" : "2.4:", [&] {
                const auto& m = regras_->medidasItem;
                // Labels go in pairs: k = 5 and k = 6 both give index 2, the third row, and the
                // parity of k picks the first or the second measure.
                const int linha = (k + 1) / 2 - 1;
                // A label past the last row gets an empty value, and the next step prints a blank
                // for it, as it does for a measure of "0", with no unit after it.
                const QString v = linha < m.size() ? (k % 2 ? m[linha].first : m[linha].second) : QString();
                t = v.isEmpty() || v == "0" ? QStringLiteral(" ") : v + " " + regras_->unidadeMedida;
            });
        };
    // the field texts of the edit-text rule by design; the footer placement adds those it moves
    textoDeEdicao_ = {"qrtePedDataEntrega", "qrtePedValorFrete", "qrtePedDesconto", "qrteTransporte",
                      "qrteTransporteEndereco", "qrteTransporteBairro", "qrteTransporteCidade", "qrteTransporteFone",
                      "qrteTransporteFax", "qrtePedOperador", "qrtePedValorTotal", "qrtePedValorIPI",
                      "qrtePedValorICMS", "qrteComprador", "qrtePedOC", "qrteObsOC", "qrteVendedor"};

    report::Band* item = r.FindBand("qrbnItem");
    // If the rule fails, the notice is shown and the print flag stays as it was, so the item is
    // not dropped because of the failure.
    item->BeforePrint = [this](report::Band&, bool& imprimir) { Protege("4:", [&] { qrbnItemBeforePrint(imprimir); }); };
    // The count goes up after the band is printed, so the counter control shows the items printed
    // up to the point where it stands.
    item->AfterPrint = [this](report::Band&) {
        ++regras_->itensImpressos;
        if (regras_->quebraItem == 2)
            rlVendasImpressaoPersonalizadaFortes.NewPage();
    };
    r.FindBand("qrbnTitulo")->BeforePrint = [this](report::Band&, bool&) {
        report::ReportObject* logo = Objeto("qrimLogotipo");
        // The logo is decoded from the company record only while the control has no picture; one
        // given by the layout or by an earlier pass is kept.
        if (logo->Picture.isNull() && dmGlobal->quEmpresa.Active())
            if (db::Field* f = dmGlobal->quEmpresa.FindField("LOGO02"))
                logo->Picture = QImage::fromData(f->AsBytes());
    };
    r.BeforePrint = [this](report::Report&) { Protege("5:", [this] { rlVendasImpressaoPersonalizadaFortesBeforePrint(); }); };
    r.OnStartPage = [this](report::Report&, int) { rlVendasImpressaoPersonalizadaFortesPageStarting(); };
    r.AfterPrint = [this](report::Report&, const report::PrintResult& resultado) {
        // Only a result that reports a real print marks the order; closing the preview does not.
        if (resultado.Printed())
            RLPreviewSetup1AfterPrint();
    };
    r.OnSend = [this](const report::PreparedReport& p) { RLPreviewSetup1Send(p); };
}

// The rules a layout row gives a field text at run time (a forced mask, the edit text) take the place of its own.
void TfmVendasImpressaoPersonalizadaFortes::LigaRegrasDaLinha()
{
    // Has to run after LigaRegras and after the layout rows have filled mascaraForcada_ and
    // textoDeEdicao_, because both lists are tested here and OnPrint is overwritten for the
    // controls found in them.
    for (const auto& b : rlVendasImpressaoPersonalizadaFortes.Bands())
        for (const auto& o : b->Objects()) {
            if (o->Kind != report::ObjectKind::DataText)
                continue;
            // When a control is in both lists, the forced mask decides its text.
            const bool mascara = mascaraForcada_.contains(o->Name);
            if (!mascara && !textoDeEdicao_.contains(o->Name))
                continue;
            // A plain pointer is enough: the handler is stored in the object it points to and does
            // not outlive it.
            report::ReportObject* alvo = o.get();
            // Any dataset name other than "quEmpresa" is read from the order's query.
            db::DataSet* ds = alvo->DataSetName == "quEmpresa" ? static_cast<db::DataSet*>(&dmGlobal->quEmpresa)
                                                               : static_cast<db::DataSet*>(&quVendaImpPer);
            o->OnPrint = [alvo, ds, mascara](QString& t) {
                // The field is looked up at each print, not when wiring, because the query may be
                // closed or have other fields at that time.
                db::Field* f = ds->Active() ? ds->FindField(alvo->DataField) : nullptr;
                if (mascara) {
                    Protege("12:", [&] {
                        // A null or missing field under a forced mask is raised as an error on
                        // purpose: Protege shows the notice with code 12 and the control keeps the
                        // engine's text.
                        if (!f || f->IsNull())
                            throw std::runtime_error(
                                QString("'%1' não é um número válido").arg(f ? f->AsString() : QString()).toStdString());
                        t = Formata(alvo->Mask, f->AsFloat());
                    });
                } else {
                    Protege("6:", [&] {
                        // Here a null field is no error, and the engine's text stays.
                        if (f && !f->IsNull())
                            t = f->Text();
                    });
                }
            };
        }
}

void TfmVendasImpressaoPersonalizadaFortes::quVendaImpPerAfterOpen()
{
    // Emptied at each open, so that nothing kept there refers to the fields of an earlier one.
    campos_.clear();
    dmGlobal->SetaMascaraField(quVendaImpPer);
    // Set after the general masks, so these two columns end with up to four decimals and no
    // padding zeros.
    for (const char* nome : {"VEITQUEBRA", "QUANTIDADE"})
        if (db::Field* f = quVendaImpPer.FindField(nome))
            f->DisplayFormat = "0.####";
    if (db::Field* f = quVendaImpPer.FindField("CEP"))
        f->OnGetText = [](db::Field& c, QString& t, bool) {
            Protege("2.1:", [&] { t = TextoCEPImpressao(c.AsString()); });
        };
    if (db::Field* f = quVendaImpPer.FindField("VEITQUEBRA"))
        f->OnGetText = [](db::Field& c, QString& t, bool) {
            // Only the whole part is tested: 0.75 prints as a blank, while 1.5 prints with its
            // decimals.
            Protege("2.10:", [&] { t = std::trunc(c.AsFloat()) != 0 ? report::FormatValue("0.####", QVariant(c.AsFloat())) : " "; });
        };
}

void TfmVendasImpressaoPersonalizadaFortes::quVendaImpPerCalcFields(db::DataSet& ds)
{
    Protege("3:", [&] {
        const double quantidade = ds.FieldByName("QUANTIDADE").AsFloat();
        // Net unit value from the row's total: 50 over 4 pieces gives 12.5. A zero or negative
        // quantity gives 0 and no division.
        ds.FieldByName("VEITVALORLIQUIDO").SetAsFloat(quantidade > 0 ? ds.FieldByName("TOTAL_UNIT").AsFloat() / quantidade : 0);
        // The order is cut or padded with blanks to five characters and the item number filled
        // with zeros to five: order "123", item 7 gives "123  00007", which fills the field's ten
        // characters.
        const QString pedido = ds.FieldByName("NUMERO_PEDIDO").AsString().left(5).leftJustified(5, ' ');
        ds.FieldByName("VEFONTEBARCODE")
            .SetAsString(pedido + QString::number(ds.FieldByName("COD").AsInteger()).rightJustified(5, '0'));
    });
}

void TfmVendasImpressaoPersonalizadaFortes::rlVendasImpressaoPersonalizadaFortesBeforePrint()
{
    TraceScope t("[TfmVendasImpressaoPersonalizadaFortes.rlVendasImpressaoPersonalizadaFortesBeforePrint]");
    RegrasImpressaoFortes& g = *regras_;
    // The same form can print more than once, so the counters and the rows read for the previous
    // print are dropped first.
    g.itensImpressos = 0;
    g.quebraItem = 0;
    g.observacoes.clear();
    g.medidas.clear();
    g.fotosProduto.clear();
    g.fotosLidas = false;
    const QString pedido = PedidoImpresso();
    QStringList pedidos{pedido};
    // The list uses " ; " as its separator, and the blanks belong to it: splitting on ";" alone
    // would leave them in the order numbers and no key would match.
    if (!NumerosPedido.isEmpty())
        pedidos = NumerosPedido.split(" ; ");
    // Notes and measures of all the listed orders are read before the first band, keyed by order
    // number, so the item band looks them up without a query per item.
    for (const QString& n : pedidos) {
        db::Query obs(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quObsGeral");
        obs.SetSQLText("select OBSEQUENCIA, OBTEXTO from AUGC70OB where OBCODIGO = :PEDIDO and OBID = 'V'");
        obs.ParamByName("PEDIDO").SetAsString(n);
        for (obs.Open(); !obs.Eof(); obs.Next())
            g.observacoes.insert(Chave(n, obs.Fields(0).AsInteger()), obs.Fields(1).AsString());
        // the table's natural order: no ordering asked
        db::Query med(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quLacoAux");
        med.SetSQLText("select VEITCODIGO, VEMEMEDIDA1, VEMEMEDIDA2 from AVEC85VEME where VECODIGO = :PEDIDO");
        med.ParamByName("PEDIDO").SetAsString(n);
        for (med.Open(); !med.Eof(); med.Next())
            g.medidas[Chave(n, med.Fields(0).AsInteger())].append(
                {report::ValueText(QVariant(med.Fields(1).AsFloat())), report::ValueText(QVariant(med.Fields(2).AsFloat()))});
    }
    // The text is looked up only when the layout shows the control.
    if (Objeto("qrteObsAdic")->Visible) {
        g.observacaoAdicional = dmGlobal->CarregaDado("VOTEXTO", "AVEC85VO", " where VECODIGO = " + StrToSQL(pedido));
        if (id_ == "5" || id_ == "12") {
            // For models 5 and 12 the sequence of the fixed note is the model's own number: model
            // 12 reads the 'FIXO' row with sequence 12.
            const QString fixa = g.observacoes.value(Chave("FIXO", id_.toInt()),
                                                     dmGlobal->CarregaDado("OBTEXTO", "AUGC70OB",
                                                                           " where OBCODIGO = 'FIXO' and OBID = 'V' and OBSEQUENCIA = " + id_));
            // The line break goes in only when the order has a text of its own, so a fixed note
            // alone does not start with an empty line.
            if (!fixa.isEmpty())
                g.observacaoAdicional += (g.observacaoAdicional.isEmpty() ? "" : "\n") + fixa;
        }
    }
    g.observacaoPagamento = g.observacoes.value(Chave(pedido, -1));
    if (Objeto("qrteTotalizador")->Visible) {
        QStringList linhas;
        ::PVImpressaoTotalPorCodigo(pedido, linhas);
        g.totalizador = linhas.join("\n");
    }
    // The print begins at the first item, wherever the query was left.
    quVendaImpPer.First();
}

void TfmVendasImpressaoPersonalizadaFortes::rlVendasImpressaoPersonalizadaFortesPageStarting()
{
    // The date comes from the row that is current when the page starts; a closed query, a missing
    // column or a null date leaves the text empty.
    db::Field* f = quVendaImpPer.Active() ? quVendaImpPer.FindField("VEITENTREGADATA") : nullptr;
    regras_->entregaPagina = f && !f->IsNull() ? f->AsDateTime().toString("dd/MM/yyyy") : QString();
}

void TfmVendasImpressaoPersonalizadaFortes::qrbnItemBeforePrint(bool& imprimir)
{
    RegrasImpressaoFortes& g = *regras_;
    report::Report& r = rlVendasImpressaoPersonalizadaFortes;
    // Cleared before the early return below, so an item that is left out cannot leave the previous
    // item's note and measures behind.
    g.observacaoItem.clear();
    g.medidasItem.clear();
    // With the option on, items whose ORIGEM is "7" are not printed, and the rest of the
    // preparation is skipped for them.
    if (Opcao("PVOCULTARSRV") == "S" && quVendaImpPer.FieldByName("ORIGEM").AsString() == "7") {
        imprimir = false;
        return;
    }
    const QString pedido = quVendaImpPer.FieldByName("NUMERO_PEDIDO").AsString();
    const int cod = quVendaImpPer.FieldByName("COD").AsInteger();
    g.observacaoItem = g.observacoes.value(Chave(pedido, cod));
    g.medidasItem = g.medidas.value(Chave(pedido, cod));
    // The unit printed after the measures is the group's; when that is blank or the column is
    // missing, the product's UNIDADE_MEDIDA takes its place.
    const QString unidade = Campo("GRUNIDADEIMPRESSAO") ? Campo("GRUNIDADEIMPRESSAO")->AsString().trimmed() : QString();
    g.unidadeMedida = unidade.isEmpty() && Campo("UNIDADE_MEDIDA") ? Campo("UNIDADE_MEDIDA")->AsString() : unidade;
    // The option decides whether the mark can be seen at all; its own text rule decides between
    // "*" and a blank.
    Objeto("qrlaAssinala")->Visible = Opcao("PVQTDEASSINALA") == "S";
    const QString grupo = quVendaImpPer.FieldByName("GRCODIGO").AsString().trimmed();
    if (!grupo.isEmpty() && Opcao("PVMEDIDAITEM") == "S") {
        // Layout rows for one group carry "GRUPO=" and the group's code in their key. The search
        // text is put in upper case, so the keys must be too.
        const QString chave = ("GRUPO=" + grupo).toUpper();
        for (auto it = linhas_.cbegin(); it != linhas_.cend(); ++it) {
            if (!it.key().contains(chave))
                continue;
            // The label's number is read from three characters of the row's name; text that is no
            // number gives 0, and a label that is not found is skipped.
            report::ReportObject* m = Objeto("qrlaItemM" + QString::number(it.value().nome.mid(17, 3).toInt()));
            if (!m)
                continue;
            m->Visible = it.value().fonteTamanho > 0;
            m->Font.Size = std::trunc(it.value().fonteTamanho);
            // Positions are cut to whole pixels at 3.75 pixels to the unit: 10.1 becomes 37.875,
            // then 37, then about 9.87.
            m->Left = int(std::trunc(it.value().horizontal * 3.75)) / 3.75;
            m->Top = int(std::trunc(it.value().vertical * 3.75)) / 3.75;
        }
    }
    report::Band* banda = r.FindBand("qrbnImagemPedido");
    report::ReportObject* imagem = Objeto("qrimImagemPedido");
    // The picture of the single item is printed only by model 12 under this option; in other
    // prints its band is not touched.
    if (Opcao("PVCONTACOMISSAO") == "I" && id_ == "12") {
        if (!g.fotoItem) {
            g.fotoItem = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quFoto");
            g.fotoItem->SetSQLText("select FTCAMINHO from AUGC70FT where FTCODIGO = :CODIGO and FTID = 'V' and FTSEQUENCIA = :SEQ");
        }
        db::Query& q = *g.fotoItem;
        q.Close();
        // Item pictures are stored under the order number followed by the product code, with the
        // item's number as the sequence.
        q.ParamByName("CODIGO").SetAsString(pedido + quVendaImpPer.FieldByName("CODIGO").AsString());
        q.ParamByName("SEQ").SetAsInteger(cod);
        q.Open();
        const QString caminho = q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
        if (!caminho.isEmpty()) {
            const double px = 1 / 3.75;
            const double largura = r.Page.PageSize().width() - r.Page.LeftMargin - r.Page.RightMargin;
            banda->Visible = banda->Enabled = true;
            // For an item band 100 pixels high, the picture's band gets 95 and the picture 85,
            // with 5 pixels left above and below it.
            banda->Height = r.FindBand("qrbnItem")->Height - 5 * px;
            imagem->Visible = imagem->Enabled = true;
            imagem->Top = 5 * px;
            imagem->Height = banda->Height - 10 * px;
            imagem->Width = largura - 10 * px;
            // Emptied before loading, so a file that cannot be read does not print the previous
            // item's picture.
            imagem->Picture = QImage();
            CarregaRLImagem(caminho, imagem->Picture);
            g.quebraItem = 2;
        } else {
            g.quebraItem = 0;
            imagem->Picture = QImage();
            imagem->Visible = imagem->Enabled = false;
            // The band is shared by all the items, so one without a picture has to shrink and
            // switch off what an earlier item had opened.
            banda->Height = 1 / 3.75;
            banda->Visible = banda->Enabled = false;
        }
    }
    report::ReportObject* foto = Objeto("qrimItemImagem");
    if (foto->Visible) {
        foto->Picture = QImage();
        // An item with a group shows the group's picture; the product's own is used only for items
        // without one.
        if (!grupo.isEmpty()) {
            CarregaRLImagem(dmGlobal->CarregaDado("FOTO", "ACEC1201", " where CODIGO = " + StrToSQL(grupo)), foto->Picture);
        } else {
            if (!g.fotosLidas) {
                // the pictures of every printed product, read once for the print
                db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quFoto");
                q.SetSQLText("select ft.FTCODIGO, ft.FTCAMINHO, ft.FTFOTO from AUGC70FT ft where ft.FTID = 'P' and "
                             "ft.FTSEQUENCIA = 0 and ft.FTCODIGO in (select it.CODIGO from AVEC85IT it where "
                             "it.NUMERO_PEDIDO = :A or it.NUMERO_PEDIDO = :B)");
                // A single order is bound to both parameters, so the same statement serves one
                // number or a list.
                const QStringList pedidos = NumerosPedido.isEmpty() ? QStringList{PedidoImpresso()} : NumerosPedido.split(" ; ");
                q.ParamByName("A").SetAsString(pedidos.value(0));
                q.ParamByName("B").SetAsString(pedidos.value(pedidos.size() - 1));
                for (q.Open(); !q.Eof(); q.Next())
                    g.fotosProduto.insert(q.Fields(0).AsString(),
                                          {q.Fields(1).AsString(), q.Fields(2).IsNull() ? QByteArray() : q.Fields(2).AsBytes()});
                // Set once the rows are in the map; if the read fails, the next item without a
                // group tries again.
                g.fotosLidas = true;
            }
            const auto it = g.fotosProduto.constFind(quVendaImpPer.FieldByName("CODIGO").AsString());
            if (it != g.fotosProduto.constEnd()) {
                // With "N" the picture is loaded from its stored path, otherwise from the bytes
                // kept in the table. In both cases a product without one leaves the control empty.
                if (Opcao("PRFOTOGRAVA") == "N")
                    CarregaRLImagem(it->first, foto->Picture);
                else if (!it->second.isEmpty())
                    foto->Picture = QImage::fromData(it->second);   // from memory, no file
            }
        }
    }
}

void TfmVendasImpressaoPersonalizadaFortes::RLPreviewSetup1AfterPrint()
{
    Protege("2.9:", [this] {
        const QString pedido = PedidoImpresso();
        // Model 12 has a printed flag of its own; the other models share the first column.
        const QString coluna = id_ == "12" ? "VEPEDIDOIMPRESSO2VIA" : "VEPEDIDOIMPRESSO";
        TdmVendas* v = dmVendas();
        // When the printed order is the one in the sales window, the flag is written through that
        // dataset, so the record on screen holds the new value too.
        if (v && v->quVenda.Active() && !v->quVenda.IsEmpty() && v->quVenda.FieldByName("NUMERO_PEDIDO").AsString() == pedido) {
            db::DataSet& ds = v->quVenda;
            // The window's own edit and post handlers are taken off while the flag is written, so
            // that marking a print does not run the rules meant for a user's change.
            auto antesGravar = std::move(ds.BeforePost);
            auto depoisGravar = std::move(ds.AfterPost);
            auto antesEditar = std::move(ds.BeforeEdit);
            ds.BeforePost = nullptr;
            ds.AfterPost = nullptr;
            ds.BeforeEdit = nullptr;
            struct Religa {
                db::DataSet& ds;
                decltype(antesGravar)& a;
                decltype(depoisGravar)& d;
                decltype(antesEditar)& e;
                // Puts the handlers back on every way out, also when posting fails. It refers to
                // the locals above, so it has to be declared after them and is destroyed before
                // them.
                ~Religa()
                {
                    ds.BeforePost = a;
                    ds.AfterPost = d;
                    ds.BeforeEdit = e;
                }
            } religa{ds, antesGravar, depoisGravar, antesEditar};
            try {
                ds.Edit();
                ds.FieldByName(coluna).SetAsString("S");
                ds.Post();
                dmGlobal->ConfirmaRetendo();
            } catch (...) {
                // A failure in the middle of the edit cancels it, so the window is not left in
                // edit mode with a half-made change; the error still goes on to be shown.
                if (ds.State() != db::DataSetState::dsBrowse)
                    ds.Cancel();
                throw;
            }
            return;
        }
        // the printed order is not the one in the sales window: marked in the table itself
        dmGlobal->GravaComitando("SP_PEDIDO_IMPRESSO", [&](db::Transaction& tr) {
            db::Query q(&dmGlobal->Database1, &tr, "quExec");
            // The column name is one of the two constants chosen above and can be joined to the
            // text, while the order number goes in as a parameter.
            q.SetSQLText("update AVEC8501 set " + coluna + " = 'S' where NUMERO_PEDIDO = :PEDIDO");
            q.ParamByName("PEDIDO").SetAsString(pedido);
            q.ExecSQL();
        });
    });
}

void TfmVendasImpressaoPersonalizadaFortes::RLPreviewSetup1Send(const report::PreparedReport& paginas)
{
    Protege("2.2:", [&] {
        // The sales window, when open, is minimised before the send options come up; a failure in
        // either step is shown after the code 2.2.
        if (fmVendas)
            fmVendas->showMinimized();
        TFormSendMailOptions::CreateShowAndFree(paginas);
    });
}
