// A clerk's day on the demo database, through the windows: company data, a customer, products with their unit and
// opening stock, a quotation made an order and queued, its invoices printed, the receivables, one instalment
// settled, a one-item return with its entry invoice and credit, and three reports. It runs over a table of
// configurations; at every seam the figures are held against what was typed, to the cent.
#include "Jornada.h"
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace {

struct NotaEsperada {
    double total, baseIcms, icms, baseSubst, subst, servicos;
    std::vector<double> parcelas;   // of the payment term 30/60/90, in order
    const char* extenso;            // the amount in words the print writes
};

// A company option as the editor shows it and as the record keeps it.
struct OpcaoEmpresa {
    const char* coluna;
    const char* texto;
    const char* gravado;
};

struct CasoJornada {
    const char* nome;
    std::vector<OpcaoEmpresa> opcoes;                  // set in the company editor
    const char* serie;                                 // the order's series as its list shows it ("" none)
    std::vector<ItemEstrada> itens;
    double totalPedido;
    const char* serieNotas;
    std::vector<NotaEsperada> notas;
    double devolucao;                                  // the entry invoice of one unit of the first item
};

QString Dinheiro(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }
double Quantidade(const char* q) { return QString::fromUtf8(q).replace(',', '.').toDouble(); }

void PrintTo(const CasoJornada& c, std::ostream* os) { *os << c.nome; }

class Estrada : public Jornada, public ::testing::WithParamInterface<CasoJornada> {
public:
    // The invoice's header column.
    double DaNota(const NotaEstrada& n, const QString& coluna)
    {
        return Numero("select coalesce(" + coluna + ", 0) from ACEM1401 where ENTRADA_SAIDA = 'S' and DOCUMENTO = " +
                      QString::number(n.documento.toInt()) + " and SERIE_DOC = '" + n.serie + "'");
    }
    std::vector<double> Parcelas(const NotaEstrada& n, const QString& coluna = "VALOR_DOCUMENTO")
    {
        std::vector<double> r;
        for (const QString& v : Coluna("select " + coluna + " from ACRC5001 where NUMERO_DOCUMENTO = '" + n.documento +
                                       "' and CRSERIE = '" + n.serie + "' order by SEQUENCIA"))
            r.push_back(std::round(v.toDouble() * 100) / 100);
        return r;
    }
    double Estoque(const QString& produto)
    {
        return Numero("select ESTOQUE from ACEC1101 where CODIGO = '" + produto + "'");
    }
};

// A report's line that holds every text given, in order, as one line of pdftotext's layout.
bool TemLinha(const QString& relatorio, const QStringList& partes)
{
    for (const QString& linha : relatorio.split('\n')) {
        qsizetype de = 0;
        bool todas = true;
        for (const QString& p : partes) {
            de = linha.indexOf(p, de);
            if (de < 0) {
                todas = false;
                break;
            }
            de += p.size();
        }
        if (todas)
            return true;
    }
    return false;
}

// The item curve prints a row on two lines, each column from the grid column of its number.
const int kCurvaPrimeiraLinha[] = {1, 2, 3, 4, 5, 7, 9, 16, 18, 17, 19, 21, 22, 23, 24};
const int kCurvaSegundaLinha[] = {6, 8, 10, 20, 11, 13};

// The grid row whose first cell is `descricao`, as the print should read it: the figures of its two lines.
QStringList DaGrade(const QList<QStringList>& grade, const QString& descricao)
{
    QStringList r;
    for (const QStringList& linha : grade)
        if (linha.value(0).trimmed() == descricao) {
            for (const int c : kCurvaPrimeiraLinha)
                r << linha.value(c);
            for (const int c : kCurvaSegundaLinha)
                r << linha.value(c);
            break;
        }
    return r;
}

// The figures the print wrote after `descricao` on its line and on the line below; a description too long for its
// column wraps onto the line below, its rest before that line's figures.
QStringList DoImpresso(const QString& relatorio, const QString& descricao)
{
    const QStringList linhas = relatorio.split('\n');
    for (int i = 0; i < linhas.size(); ++i) {
        for (qsizetype corte = descricao.size(); corte > 0; corte = descricao.lastIndexOf(' ', corte - 1)) {
            const QString inicio = descricao.left(corte);
            QString resto = descricao.mid(corte).trimmed();
            const qsizetype de = linhas[i].indexOf(inicio);
            if (de < 0)
                continue;
            QStringList r = linhas[i].mid(de + inicio.size()).split(' ', Qt::SkipEmptyParts);
            for (int j = i + 1; j < linhas.size(); ++j) {
                QString abaixo = linhas[j].trimmed();
                if (abaixo.isEmpty())
                    continue;
                if (!resto.isEmpty()) {
                    if (!abaixo.startsWith(resto))
                        break;
                    abaixo = abaixo.mid(resto.size()).trimmed();
                    resto.clear();
                    if (abaixo.isEmpty())
                        continue;   // the rest on a line of its own, the figures below it
                }
                return r << abaixo.split(' ', Qt::SkipEmptyParts);
            }
            if (corte == descricao.size())
                return r;
        }
    }
    return {};
}

TEST_P(Estrada, DoClienteAosRelatorios)
{
    const CasoJornada& c = GetParam();
    const double inicial = 100;
    // the company as the demo registers it, and the options this configuration needs
    std::vector<std::pair<QString, QString>> opcoes;
    for (const OpcaoEmpresa& o : c.opcoes)
        opcoes.push_back({o.coluna, QString::fromUtf8(o.texto)});
    EXPECT_EQ(DadosDaEmpresa(opcoes),
              QString::fromUtf8("COMERCIAL DEMONSTRAÇÃO LTDA | 11.222.333/0001-81 | 096/0123458 | PORTO ALEGRE | RS"));
    for (const OpcaoEmpresa& o : c.opcoes)
        EXPECT_EQ(Valor(QString("select ") + o.coluna + " from EA where CODIGO = '01'").toString(), o.gravado) << o.coluna;

    // the customer, the products and their opening stock
    const QString cliente = Cliente();
    ASSERT_FALSE(cliente.isEmpty()) << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Valor("select NOME || '|' || CGC_CNPJ || '|' || CLIE || '|' || CIDADE || '|' || ESTADO from AUGC0301 "
                    "where CODIGO_CLIENTE = '" + cliente + "'").toString(),
              clienteNome + "|11.444.777/0001-61|224/3658792|PORTO ALEGRE|RS");
    std::vector<std::pair<QString, ItemEstrada>> itens;
    QStringList produtos, mercadorias;
    for (const ItemEstrada& i : c.itens) {
        const QString p = Produto(i);
        ASSERT_FALSE(p.isEmpty()) << i.descricao << "\n" << tela->MessageTexts().join("\n").toStdString();
        EXPECT_EQ(Valor("select UNIDADE_MEDIDA || '|' || PCO_VENDA || '|' || COM_FAB_S_FS from ACEC1101 where CODIGO = '" + p + "'")
                      .toString().section('|', 0, 0), QString::fromUtf8(i.unidade));
        itens.push_back({p, i});
        produtos << p;
        if (!i.servico)
            mercadorias << p;
    }
    EstoqueInicial(mercadorias, "100");
    for (const QString& p : mercadorias)
        EXPECT_DOUBLE_EQ(Estoque(p), inicial) << p.toStdString();

    // the quotation made an order and queued
    const QString numero = Orcamento(cliente, "04", QString::fromUtf8(c.serie), itens);
    ASSERT_FALSE(numero.isEmpty()) << tela->MessageTexts().join("\n").toStdString();
    const QString pedido = "select %1 from AVEC8501 where NUMERO_PEDIDO = '" + numero + "'";
    EXPECT_EQ(Valor(pedido.arg("AUX2")).toString(), "1") << "saved as a quotation";
    EXPECT_NEAR(Numero(pedido.arg("VALOR_TOTAL")), c.totalPedido, 0.001);
    PedidoEFila(numero);
    EXPECT_EQ(Valor(pedido.arg("AUX2")).toString(), "0") << "made an order";
    EXPECT_EQ(Valor(pedido.arg("IMPRESSO_NF")).toString(), "N") << "queued";

    // its invoices and their receivables
    const std::vector<NotaEstrada> notas = GeraNotas(numero, int(c.notas.size()));
    ASSERT_EQ(notas.size(), c.notas.size()) << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Valor(pedido.arg("IMPRESSO_NF")).toString(), "S") << "out of the queue";
    for (size_t n = 0; n < notas.size(); ++n) {
        SCOPED_TRACE("nota " + notas[n].documento.toStdString());
        const NotaEsperada& e = c.notas[n];
        EXPECT_EQ(notas[n].serie, QString::fromUtf8(c.serieNotas));
        EXPECT_NEAR(DaNota(notas[n], "TOTAL_DOC"), e.total, 0.001);
        EXPECT_NEAR(DaNota(notas[n], "BCI"), e.baseIcms, 0.001);
        EXPECT_NEAR(DaNota(notas[n], "TOTAL_ICMS"), e.icms, 0.001);
        EXPECT_NEAR(DaNota(notas[n], "SUBST_TRIB"), e.baseSubst, 0.001);
        EXPECT_NEAR(DaNota(notas[n], "ICMS_SUBST"), e.subst, 0.001);
        EXPECT_NEAR(DaNota(notas[n], "MEVALORSERVICO"), e.servicos, 0.001);
        EXPECT_EQ(Parcelas(notas[n]), e.parcelas);
        const QStringList vencimentos =
            Coluna("select cast(DATA_VENCIMENTO as date) from ACRC5001 where NUMERO_DOCUMENTO = '" +
                   notas[n].documento + "' and CRSERIE = '" + notas[n].serie + "' order by SEQUENCIA");
        for (int p = 0; p < vencimentos.size(); ++p)
            EXPECT_EQ(QDate::fromString(vencimentos[p], Qt::ISODate), QDate::currentDate().addDays(30 * (p + 1)));
    }
    for (const auto& [produto, item] : itens)
        if (!item.servico) {
            EXPECT_NEAR(Estoque(produto), inicial - Quantidade(item.quantidade), 0.0001) << produto.toStdString();
        }

    // the print: every invoice with its total, its instalments and its amount in words
    ValorPorExtensoNoLayout();
    const QStringList impressas = ImprimeNotas();
    ASSERT_EQ(impressas.size(), int(notas.size()));
    for (size_t n = 0; n < notas.size(); ++n) {
        SCOPED_TRACE("impressão " + notas[n].documento.toStdString());
        const QString t = impressas[int(n)].simplified();
        EXPECT_TRUE(t.contains(notas[n].documento + " ")) << t.toStdString();
        EXPECT_TRUE(t.contains(clienteNome)) << t.toStdString();
        EXPECT_TRUE(t.contains(" " + Dinheiro(c.notas[n].total) + " ")) << t.toStdString();
        EXPECT_TRUE(t.startsWith(QString::fromUtf8(c.notas[n].extenso) + " *")) << t.toStdString();
        for (double p : c.notas[n].parcelas)
            EXPECT_TRUE(t.contains(Dinheiro(p))) << "instalment " << Dinheiro(p).toStdString() << "\n" << t.toStdString();
    }

    // the first instalment settled
    const std::vector<double> antes = Parcelas(notas[0]);
    const double primeira = BaixaPrimeiraParcela();
    EXPECT_DOUBLE_EQ(primeira, c.notas[0].parcelas.at(0));
    EXPECT_EQ(Coluna("select coalesce(SITUACAO_DOCUMENTO, '') from ACRC5001 where NUMERO_DOCUMENTO = '" +
                     notas[0].documento + "' and CRSERIE = '" + notas[0].serie + "' order by SEQUENCIA"),
              (QStringList{"*", " ", " "}));
    EXPECT_EQ(Parcelas(notas[0], "coalesce(VALOR_PAGO, 0)"), (std::vector<double>{primeira, 0, 0}));

    // one unit of the first item back: the exit found in the picker, the entry invoice, the stock and the credit
    const int devolucao = Devolucao(notas[0], produtos[0], "1");
    ASSERT_GT(devolucao, 0);
    ASSERT_GE(vistoNaPesquisa.size(), 12);
    EXPECT_EQ(vistoNaPesquisa.mid(0, 2), (QStringList{notas[0].documento, notas[0].serie}));
    EXPECT_EQ(vistoNaPesquisa[2], QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(vistoNaPesquisa.mid(4, 4), (QStringList{"30/60/90 DIAS", "VENDA DE MERCADORIA", clienteNome, "PORTO ALEGRE"}));
    EXPECT_EQ(vistoNaPesquisa[9], Dinheiro(c.notas[0].total));
    EXPECT_EQ(vistoNaPesquisa[11], Dinheiro(c.notas[0].icms));
    const QString entrada = "select %1 from ACEM1401 where ENTRADA_SAIDA = 'E' and COD_PEDIDO = '" +
                            QString::number(devolucao) + "'";
    EXPECT_EQ(Valor(entrada.arg("count(*)")).toInt(), 1);
    EXPECT_NEAR(Numero(entrada.arg("TOTAL_DOC")), c.devolucao, 0.001);
    EXPECT_NEAR(Estoque(produtos[0]), inicial - Quantidade(c.itens[0].quantidade) + 1, 0.0001);
    // the credit goes to the open instalments in their order, each up to its value
    std::vector<double> credito;
    double resta = c.devolucao;
    for (size_t p = 0; p < c.notas[0].parcelas.size(); ++p) {
        const double parte = p == 0 ? 0 : std::min(resta, c.notas[0].parcelas[p]);
        credito.push_back(std::round(parte * 100) / 100);
        resta -= parte;
    }
    EXPECT_EQ(Parcelas(notas[0], "coalesce(VALOR_DEVOLUCAO, 0)"), credito);
    EXPECT_EQ(Parcelas(notas[0]), antes) << "the instalments themselves stay";

    // the three reports, each to PDF and read back
    const QString relatorioPedidos = RelatorioPedidos();
    EXPECT_TRUE(TemLinha(relatorioPedidos, {"Pedido:", numero, "Emissão:", QDate::currentDate().toString("dd/MM/yyyy")}))
        << relatorioPedidos.toStdString();
    EXPECT_TRUE(TemLinha(relatorioPedidos, {"TOTAL >>", Dinheiro(c.totalPedido), Dinheiro(c.totalPedido)}))
        << relatorioPedidos.toStdString();
    for (const auto& [produto, item] : itens)
        EXPECT_TRUE(TemLinha(relatorioPedidos, {"(" + produto + ") " + QString::fromUtf8(item.descricao).left(24),
                                                Dinheiro(Quantidade(item.quantidade)), QString::fromUtf8(item.preco),
                                                Dinheiro(Quantidade(item.quantidade) * QString::fromUtf8(item.preco).replace(',', '.').toDouble()),
                                                clienteNome, "30/60/90 DIAS"}) ||
                    TemLinha(relatorioPedidos, {"(" + produto + ") ", QString::fromUtf8(item.preco)}))
            << produto.toStdString() << "\n" << relatorioPedidos.toStdString();

    const QString diario = RelatorioProdutos(QString::fromUtf8("Faturamento > Diário com Contas a Receber"));
    EXPECT_TRUE(TemLinha(diario, {"Cliente: " + clienteNome})) << diario.toStdString();
    for (size_t n = 0; n < notas.size(); ++n)
        for (size_t p = 0; p < c.notas[n].parcelas.size(); ++p)
            EXPECT_TRUE(TemLinha(diario, {Dinheiro(c.notas[n].parcelas[p]),
                                          QDate::currentDate().addDays(30 * int(p + 1)).toString("dd/MM/yy")}))
                << "instalment " << p + 1 << " of " << notas[n].documento.toStdString() << "\n" << diario.toStdString();

    const QString curva = RelatorioProdutos("Curva ABC > Por Item");
    for (const auto& [produto, item] : itens) {
        const double valor = Quantidade(item.quantidade) * QString::fromUtf8(item.preco).replace(',', '.').toDouble();
        const double estoque = item.servico ? 0 : inicial - Quantidade(item.quantidade) + (produto == produtos[0] ? 1 : 0);
        EXPECT_TRUE(TemLinha(curva, {produto + " - ", Dinheiro(valor), Dinheiro(Quantidade(item.quantidade)),
                                     Dinheiro(estoque)}))
            << produto.toStdString() << "\n" << curva.toStdString();
    }
    EXPECT_TRUE(TemLinha(curva, {"TOTAL CURVAS", Dinheiro(c.totalPedido)})) << curva.toStdString();
    // every figure of the print is the grid's
    QStringList descricoes{"TOTAL CURVAS"};
    for (const QStringList& linha : gradeDoCentro)
        if (linha.value(0).contains(" - "))
            descricoes << linha.value(0).trimmed();
    EXPECT_EQ(descricoes.size(), 1 + int(itens.size()));
    for (const QString& d : descricoes)
        EXPECT_EQ(DoImpresso(curva, d).join(" ").toStdString(), DaGrade(gradeDoCentro, d).join(" ").toStdString())
            << d.toStdString() << "\n" << curva.toStdString();
}

const ItemEstrada parafuso{"PARAFUSO SEXTAVADO M8", "UN", "12,50", "7", "1"};
const ItemEstrada parafusoSemOperacao{"PARAFUSO SEXTAVADO M8", "UN", "12,50", "7", ""};
const ItemEstrada porca{"PORCA SEXTAVADA M8", "UN", "0,35", "100", "1"};
const ItemEstrada porcaSemOperacao{"PORCA SEXTAVADA M8", "UN", "0,35", "100", ""};
const ItemEstrada tinta{"TINTA ESMALTE 3,6 L", "L", "89,90", "2", "3"};
const ItemEstrada montagem{"MONTAGEM DE ESTRUTURA", "UN", "150,00", "1", "1", true};
std::vector<ItemEstrada> SeteItens()
{
    static const char* const nomes[] = {"ARRUELA LISA M8", "BUCHA NYLON 8MM", "CABO FLEXIVEL 2,5MM", "DISJUNTOR 20A",
                                        "ELETRODUTO 3/4", "FITA ISOLANTE", "GRAMPO U 1/2"};
    static const char* const precos[] = {"0,10", "0,45", "3,20", "18,00", "7,90", "4,50", "1,15"};
    static const char* const quantidades[] = {"50", "20", "10", "2", "3", "4", "10"};
    std::vector<ItemEstrada> r;
    for (int i = 0; i < 7; ++i)
        r.push_back({nomes[i], "UN", precos[i], quantidades[i], "1"});
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Configuracoes, Estrada,
    ::testing::Values(
        CasoJornada{"um_item", {}, "", {parafusoSemOperacao}, 87.50, "01",
                    {{87.50, 87.50, 15.75, 0, 0, 0, {29.16, 29.17, 29.17}, "OITENTA E SETE REAIS E CINQUENTA CENTAVOS"}},
                    12.50},
        CasoJornada{"operacao_do_item", {}, "", {parafuso}, 87.50, "01",
                    {{87.50, 87.50, 15.75, 0, 0, 0, {29.16, 29.17, 29.17}, "OITENTA E SETE REAIS E CINQUENTA CENTAVOS"}},
                    12.50},
        CasoJornada{"por_item", {{"NFCALCULAPORITEM", "Sim", "S"}}, "", {parafuso, porca}, 122.50, "01",
                    {{122.50, 122.50, 22.05, 0, 0, 0, {40.84, 40.83, 40.83},
                      "CENTO E VINTE E DOIS REAIS E CINQUENTA CENTAVOS"}},
                    12.50},
        CasoJornada{"com_e_sem_operacao_do_item", {{"NFCALCULAPORITEM", "Sim", "S"}}, "", {parafuso, porcaSemOperacao},
                    122.50, "01",
                    {{122.50, 122.50, 22.05, 0, 0, 0, {40.84, 40.83, 40.83},
                      "CENTO E VINTE E DOIS REAIS E CINQUENTA CENTAVOS"}},
                    12.50},
        // three lines an invoice: 3 + 3 + 1; ICMS rounded a line at a time (4,266 is 4,27)
        CasoJornada{"varias_notas", {{"NFCALCULAPORITEM", "Sim", "S"}, {"PRODUTOSPORNOTAFISCAL", "3", "3"}}, "", SeteItens(),
                    135.20, "01",
                    {{46.00, 46.00, 8.28, 0, 0, 0, {15.34, 15.33, 15.33}, "QUARENTA E SEIS REAIS"},
                     {77.70, 77.70, 13.99, 0, 0, 0, {25.90, 25.90, 25.90}, "SETENTA E SETE REAIS E SETENTA CENTAVOS"},
                     {11.50, 11.50, 2.07, 0, 0, 0, {3.84, 3.83, 3.83}, "ONZE REAIS E CINQUENTA CENTAVOS"}},
                    0.10},
        // MVA 40 %: base 179,80 x 1,40 = 251,72; 18 % of it less the own ICMS 32,36 = 12,95; the customer owes all
        CasoJornada{"substituicao_tributaria", {{"NFCALCULAPORITEM", "Sim", "S"}}, "", {tinta}, 179.80, "01",
                    {{192.75, 179.80, 32.36, 251.72, 12.95, 0, {64.25, 64.25, 64.25},
                      "CENTO E NOVENTA E DOIS REAIS E SETENTA E CINCO CENTAVOS"}},
                    89.90},
        CasoJornada{"servico", {{"NFCALCULAPORITEM", "Sim", "S"}}, "", {parafuso, montagem}, 237.50, "01",
                    {{237.50, 87.50, 15.75, 0, 0, 150.00, {79.16, 79.17, 79.17},
                      "DUZENTOS E TRINTA E SETE REAIS E CINQUENTA CENTAVOS"}},
                    12.50},
        CasoJornada{"serie_eletronica", {{"NFCALCULAPORITEM", "Sim", "S"}, {"UGESCOLHESERIE", "Sim", "S"}}, "Eletrônico",
                    {parafuso}, 87.50, "E1",
                    {{87.50, 87.50, 15.75, 0, 0, 0, {29.16, 29.17, 29.17}, "OITENTA E SETE REAIS E CINQUENTA CENTAVOS"}},
                    12.50}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
