// The plan walk: every statement a clerk's day prepares, run on a company of 100,000 customers, products, orders,
// invoices and their receivables (the company of EmpresaEscala.h on the demo database scripts/run makes), each
// with its plan and the records it read of each table. The day: the journey tests' road (their own cases, run
// here as they run in their program), every registered window opened and searched as it opens, every search
// window searched with a criterion that finds one row (or none), and a record saved in every large register.
// Every statement the module sent is recorded as it runs, then replayed on a copy of the company as it was (the
// same values, the rows its cursors read, its transactions ended as they were), each on its own, the records the
// replay read of each table taken from the engine's counts of the attachment. A statement fails when it reads more
// than 10,000 records of one table, or when its plan reads a table of more than 10,000 rows in table order or
// walks the whole of such a table's index; unless the statement is one whose window's rules require that whole
// read, listed below with the reason. Prints every statement covered, the whole reads allowed with their reasons,
// and names every statement that fails; the last line is the verdict. PLANOS_ESTRADA=case,... chooses the road's
// cases (default: two); PLANOS_TUDO=1 prints every statement's plan; PLANOS_MODELO=file takes that company
// instead of the one this build makes.
#include "EmpresaEscala.h"
#include "support/TestDatabase.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "finance/dmFinanceiro.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Statement.h"
#include "platform/db/StatementLog.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/UnattendedInteraction.h"
#include "principal/uPrincipal.h"
#include "products/dmProdutos.h"
#include "products/uPesquisaProdutos.h"
#include "quotations/uPesquisaOrcamento.h"
#include "reports/uVisualizadorRelatorio.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include "sales/dmVendas.h"
#include "sales/uPesquisaVendas.h"
#include "search/uPesquisaGeral.h"
#include "shared/uTesteAutomatizado.h"
#include "treasury/uPesquisaPagar.h"
#include "treasury/uPesquisaReceber.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>

namespace {

using namespace escala;

constexpr int kLinhas = 100000;
constexpr qint64 kLimite = 10000;   // records of one table a statement may read, and rows a table may hold
constexpr int kAlvo = 777;          // the customer, product, order and invoice the one-row criteria find
const char* const kConexaoDoTeste = "ConexaoDoTeste";   // the test fixtures' own reads, not the module's

// ---------------------------------------------------------------- the company

// The demo database's company (a seller in Rio Grande do Sul) with the sale cloned: a customer of São Paulo, the
// interstate sale operation and the term of two instalments; one invoice per order while the seed is invoiced.
void SementeDemo(const QString& arquivo, const QString& pasta)
{
    // the company's own switches, kept for after the seed: one invoice for the order, no print and no slip
    static const char* const trocadas[] = {"PRODUTOSPORNOTAFISCAL", "CRRELATORIOAPOSNF", "NFIMPRESSAO"};
    QStringList devolve;
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        for (const char* coluna : trocadas) {
            q.SetSQLText(QString("select %1 from EA where CODIGO = '01'").arg(coluna));
            q.Open();
            devolve << QString("%1 = %2").arg(coluna, q.Fields(0).IsNull() ? QString("null") : StrToSQL(q.Fields(0).AsString()));
            q.Close();
        }
        tr.Commit();
        banco.Close();
    }
    Semente(arquivo, pasta,
            {"update EA set PRODUTOSPORNOTAFISCAL = 19, CRRELATORIOAPOSNF = 'N', NFIMPRESSAO = 'N' where CODIGO = '01'",
             "insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA, CGC_CNPJ, ESTADO, CIDADE, TIPO_CLIENTE) "
             "values ('00001', 'CLIENTE 00001 SILVA', 'J', '12.345.678/0001-95', 'SP', 'SÃO PAULO', '1')"},
            "insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, IMPRESSO_NF, "
            "AUX2, AUX1, DESCONTO_GERAL, VEVALORDESPESA, DATA_EMISSAO, DATA_ENTREGA) values ('" + Pedido(1) +
                "', '01', '00001', '2', '03', 'N', '0', 0, 0, 0, current_date, current_date)");
    db::Database banco;
    AbreBench(banco, arquivo);
    ExecutaBench(banco, "update EA set " + devolve.join(", ") + " where CODIGO = '01'");
    db::Transaction tr(&banco);
    db::Query q(&banco, &tr);
    q.SetSQLText("select (select count(*) from ACEM1401 where COD_PEDIDO = '" + Pedido(1) +
                 "'), (select count(*) from ACRC5001 where CODIGO_CLIENTE = '00001') from RDB$DATABASE");
    q.Open();
    if (q.Fields(0).AsInteger() != 1 || q.Fields(1).AsInteger() < 1)
        qFatal("the seed sale was not invoiced with its receivables (%d invoices, %d titles)", q.Fields(0).AsInteger(),
               q.Fields(1).AsInteger());
    q.Close();
    tr.Commit();
    banco.Close();
}

QString Modelo()
{
    if (const QString dado = qEnvironmentVariable("PLANOS_MODELO"); !dado.isEmpty())
        return dado;
    return test::ModeloDoBuild(QString("planos-%1").arg(kLinhas), 3, [](const QString& arquivo) {
        if (!test::CopiaModeloDemo(arquivo))
            return false;
        QTemporaryDir pasta;
        SementeDemo(arquivo, pasta.path());
        Clones(arquivo, kLinhas);
        return true;
    });
}

// ---------------------------------------------------------------- what ran

std::vector<db::LoggedRun> registro;   // every run while the day goes on

// A step of the day: its runs in the record, and the copy of the company they started from.
struct Etapa {
    QString nome;
    size_t inicio = 0, fim = 0;
    int grupo = 0;      // steps of one group ran one after the other on one copy
    QString falha;      // what went wrong in the step itself (its runs are judged all the same)
};
std::vector<Etapa> etapas;
int grupoAtual = 0;

void Registra(const QString& nome, const std::function<void()>& passo)
{
    Etapa e{nome, registro.size(), 0, grupoAtual, {}};
    try {
        if (!ui::Guard(passo))
            e.falha = "raised (see the trace)";
    } catch (const std::exception& ex) {
        e.falha = ex.what();
    }
    QCoreApplication::processEvents();
    e.fim = registro.size();
    etapas.push_back(e);
}

// ---------------------------------------------------------------- the road

// Each road case, a step of its own on a copy of its own.
class FatiasDaEstrada : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        ++grupoAtual;
        inicio_ = registro.size();
    }
    void OnTestEnd(const ::testing::TestInfo& t) override
    {
        Etapa e{QString("estrada ") + t.name(), inicio_, registro.size(), grupoAtual, {}};
        if (!t.result()->Passed())
            e.falha = "the road's own checks failed (see above)";
        etapas.push_back(e);
    }

private:
    size_t inicio_ = 0;
};

void Estrada(const QString& modelo)
{
    QStringList casos = qEnvironmentVariable("PLANOS_ESTRADA", "varias_notas,servico").split(',', Qt::SkipEmptyParts);
    for (QString& c : casos)
        c = "Configuracoes/Estrada.DoClienteAosRelatorios/" + c;
    qputenv("MOR3_JORNADA_MODELO", modelo.toLocal8Bit());
    GTEST_FLAG_SET(filter, casos.join(':').toStdString());
    ::testing::TestEventListeners& ouvintes = ::testing::UnitTest::GetInstance()->listeners();
    ouvintes.Append(new FatiasDaEstrada);
    db::SetStatementLog(&registro);
    const int r = RUN_ALL_TESTS();
    db::SetStatementLog(nullptr);
    std::printf("the road: %s\n", r == 0 ? "passed" : "FAILED");
}

// ---------------------------------------------------------------- the windows

// The system administration's windows (copies, restores, station updates, the database's maintenance) run their
// operations on the files and the server, not a clerk's day.
const QRegularExpression kAdministracao("Backup|Restaura|Atualiza|BancoDados|CaminhoBanco|Estacao|Compacta");
// A window's own search: the button that runs it ("OK" only in the search windows, where it is the search).
const QRegularExpression kPesquisa("^(bb|bt|sb)(Pesquisar|Pesquisa)$", QRegularExpression::CaseInsensitiveOption);

void FechaJanela(QPointer<QWidget> janela)
{
    if (janela)
        ui::Guard([&] { janela->close(); });
    QCoreApplication::processEvents();
    if (janela)
        delete janela.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every registered window opened as it opens, then searched with what it shows (its own defaults): two steps.
void Janelas()
{
    QStringList nomes = JanelasModuloRegistradas();
    for (const QString& n : JanelasTeste())
        if (!nomes.contains(n))
            nomes << n;
    for (const QString& nome : nomes) {
        if (kAdministracao.match(nome).hasMatch())
            continue;
        QPointer<QWidget> janela;
        Registra("janela " + nome + " abre", [&] {
            QWidget* w = JanelaModuloRegistrada(nome) ? NovaJanelaModulo(nome) : CriaJanelaTeste(nome);
            janela = w;
            if (!w)
                return;
            w->setAttribute(Qt::WA_DontShowOnScreen);
            w->show();
            QCoreApplication::processEvents();
        });
        if (!janela)
            continue;
        Registra("janela " + nome + " pesquisa", [&] {
            for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
                const bool ok = b->objectName() == "bbOk" && nome.contains("Pesquisa");
                if (!janela || !b->isVisible() || !b->isEnabled() || !(ok || kPesquisa.match(b->objectName()).hasMatch()))
                    continue;
                ui::Guard([&] { b->click(); });
                QCoreApplication::processEvents();
                if (!janela)
                    break;
            }
        });
        FechaJanela(janela);
    }
}

// ---------------------------------------------------------------- the one-row searches

QString NomeAlvo() { return "CLIENTE " + Cliente(kAlvo); }
QString DocumentoAlvo(TdmGlobal& dm)
{
    return dm.CarregaDado("DOCUMENTO", "ACEM1401", "where COD_PEDIDO = " + StrToSQL(Pedido(kAlvo)));
}

void Marca(QWidget& janela, const QString& nome)
{
    if (auto* r = janela.findChild<QRadioButton*>(nome))
        r->setChecked(true);
}

void Pesquisas(TdmGlobal& dm)
{
    const QString documento = DocumentoAlvo(dm);
    const QString documento6 = QString("%1").arg(documento.toInt(), 6, 10, QChar('0'));
    // the customer picker: the name "Começando com", the code "Igual"
    for (const auto& [rotulo, campo, onde, texto] :
         {std::tuple{"nome comecando", "rg10", "rg30", NomeAlvo()}, std::tuple{"codigo igual", "rg11", "rg33", Cliente(kAlvo)}}) {
        Registra(QString("pesquisa de clientes, ") + rotulo, [&] {
            TfmPesquisaCliente janela;
            Marca(janela, campo);
            Marca(janela, onde);
            janela.Texto().SetText(texto);
            janela.bbOkClick();
        });
    }
    // the product search: the code "Igual", the description "Começando com"
    Registra("pesquisa de produtos, codigo igual", [] {
        TfmPesquisaProdutos janela;
        Marca(janela, "rgOnde4");
        janela.findChild<ui::MaskEdit*>("edCodigo")->SetText(Produto(kAlvo));
        janela.bbPesquisaClick();
    });
    Registra("pesquisa de produtos, descricao comecando", [] {
        TfmPesquisaProdutos janela;
        Marca(janela, "rgOnde0");
        janela.findChild<ui::MaskEdit*>("edDescricao")->SetText("PRODUTO " + Produto(kAlvo).mid(1));
        janela.bbPesquisaClick();
    });
    // the order search: its number, its customer's name
    for (const auto& [rotulo, campo, modo, texto] :
         {std::tuple{"numero igual", 0, 3, Pedido(kAlvo)}, std::tuple{"cliente comecando", 1, 1, NomeAlvo()}}) {
        Registra(QString("pesquisa de pedidos, ") + rotulo, [&] {
            TfmPesquisaVendas janela;
            CriterioPesquisaVendas c;
            c.campo = campo;
            c.modo = modo;
            c.texto = texto;
            janela.DefineCriterio(c);
            janela.bbOkClick();
        });
    }
    Registra("pesquisa de orcamentos, numero igual", [] {
        TfmPesquisaOrcamento janela;
        CriterioPesquisaOrcamento c;
        c.campo = 0;
        c.modo = 3;
        c.texto = Pedido(kAlvo);
        janela.DefineCriterio(c);
        janela.bbOKClick();
    });
    // the receivables: a document, a customer's name "Começando com"; the payables: a document
    for (const auto& [rotulo, doc, nome] :
         {std::tuple{"documento", documento6, QString()}, std::tuple{"cliente comecando", QString(), NomeAlvo()}}) {
        Registra(QString("pesquisa de contas a receber, ") + rotulo, [&] {
            TfmPesquisaReceber janela;
            FiltroTitulo f;
            f.documento = doc;
            f.nome = nome;
            f.onde = 0;
            janela.Pesquisar(f);
        });
    }
    Registra("pesquisa de contas a pagar, documento", [&] {
        TfmPesquisaPagar janela;
        FiltroTitulo f;
        f.documento = documento6;
        janela.Pesquisar(f);
    });
    // the generic search of every kind: its first text field "Começando com" a text (its customers and products
    // the one-row operations' own)
    for (int tipo = 0; tipo <= int(tpCXContaReceita); ++tipo) {
        Registra(QString("pesquisa geral, tipo %1").arg(tipo), [&] {
            TfmPesquisaGeral janela;
            if (!janela.PreencherArraysPesquisa(TTipoPesquisa(tipo), true))
                return;
            Marca(janela, "rgOnde0");
            const TEstadoPesquisa e = janela.Estado();
            int campo = 0;
            for (int i = 0; i < e.Tipos.size() && i < janela.mdCampo.size(); ++i)
                if (e.Tipos[i].startsWith('S')) {
                    campo = i;
                    break;
                }
            if (janela.mdCampo.isEmpty())
                return;
            QString texto = "ZZZ";
            if (tipo == tpCliente)
                texto = NomeAlvo();
            else if (tipo == tpProduto || tipo == tpMateriaPrima)
                texto = Produto(kAlvo);
            janela.mdCampo[campo]->SetText(texto);
            janela.bbPesquisaClick();
        });
    }
}

// ---------------------------------------------------------------- saving in the large registers

void Gravacoes(TdmGlobal& dm)
{
    Registra("cliente novo gravado", [] {
        TdmParceiros& p = *dmParceiros;
        p.CarregaCliente("");
        p.quCliente.Append();
        p.quCliente.FieldByName("NOME").SetAsString("CLIENTE NOVO DO DIA");
        p.quCliente.FieldByName("PESSOA_FISICAOUJURIDICA").SetAsString("J");
        p.quCliente.FieldByName("CGC_CNPJ").SetAsString("99.888.777/0001-66");
        p.quCliente.Post();
    });
    Registra("cliente alterado gravado", [] {
        TdmParceiros& p = *dmParceiros;
        p.CarregaCliente(Cliente(kAlvo));
        p.quCliente.Edit();
        p.quCliente.FieldByName("BAIRRO").SetAsString("CENTRO");
        p.quCliente.Post();
    });
    Registra("produto alterado gravado", [] {
        TdmProdutos& p = *dmProdutos();
        p.CarregarProduto(Produto(kAlvo));
        p.quProdutos.Edit();
        p.quProdutos.FieldByName("DESCRICAO").SetAsString("PRODUTO ALTERADO");
        p.quProdutos.Post();
    });
    Registra("item digitado num pedido", [] {
        TdmVendas& v = *dmVendas();
        v.CarregaPedidoVenda(Pedido(kAlvo));
        v.quVendaItem.Last();
        v.quVendaItem.Append();
        v.quVendaItem.FieldByName("CODIGO").SetText(Produto(11));
        v.quVendaItem.FieldByName("QUANTIDADE").SetText("1");
        v.quVendaItem.Post();
        v.quVenda.Post();
    });
    Registra("parcela a receber alterada gravada", [&dm] {
        TdmFinanceiro& f = *dmFinanceiro();
        f.CarregaParcelasReceber(Cliente(kAlvo), QString("%1").arg(DocumentoAlvo(dm).toInt(), 6, 10, QChar('0')), {}, {});
        if (f.quReceber.IsEmpty())
            throw std::runtime_error("no title of the customer's invoice");
        f.quReceber.Edit();
        f.quReceber.FieldByName("OBSERVACAO").SetAsString("CONFERIDO");
        f.quReceber.Post();
    });
}

// ---------------------------------------------------------------- the replay and its counts

struct Leitura {
    int vezes = 0;
    std::map<QString, qint64> maximo;   // records of each table, most in one run
    QString plano;
    QString erro;
};

// The statements of one step, by text, in their first order.
struct Medidas {
    std::vector<QString> ordem;
    std::map<QString, Leitura> porTexto;
};

class Medidor {
public:
    explicit Medidor(const QString& arquivo)
    {
        AbreBench(banco_, arquivo);
        db::Transaction tr(&banco_);
        db::Query q(&banco_, &tr);
        q.SetSQLText("select RDB$RELATION_ID, trim(RDB$RELATION_NAME) from RDB$RELATIONS");
        for (q.Open(); !q.Eof(); q.Next())
            relacoes_[q.Fields(0).AsInteger()] = q.Fields(1).AsString();
        q.SetSQLText("select trim(RDB$INDEX_NAME), trim(RDB$RELATION_NAME) from RDB$INDICES");
        for (q.Open(); !q.Eof(); q.Next())
            indices_[q.Fields(0).AsString()] = q.Fields(1).AsString();
        q.Close();
        tr.Commit();
    }

    // One step's runs replayed in order, each statement's reads counted.
    Medidas Reproduz(size_t inicio, size_t fim)
    {
        Medidas m;
        for (size_t i = inicio; i < fim; ++i) {
            const db::LoggedRun& r = registro[i];
            db::Transaction& tr = Transacao(r);
            try {
                switch (r.kind) {
                case db::LoggedRun::Commit: if (tr.InTransaction()) tr.Commit(); continue;
                case db::LoggedRun::CommitRetaining: if (tr.InTransaction()) tr.CommitRetaining(); continue;
                case db::LoggedRun::Rollback: if (tr.InTransaction()) tr.Rollback(); continue;
                case db::LoggedRun::RollbackRetaining: if (tr.InTransaction()) tr.RollbackRetaining(); continue;
                default: break;
                }
            } catch (const std::exception&) {
                continue;
            }
            const bool doModulo = r.connection != kConexaoDoTeste;
            const auto antes = banco_.TableReadCounts();
            QString erro;
            try {
                db::fb::Statement* s = Sentenca(r, tr);
                if (!s) {
                    banco_.ExecuteImmediate(r.sql, &tr);
                } else {
                    s->Bind(tr, r.values);
                    if (r.kind == db::LoggedRun::Execute) {
                        s->Execute(tr);
                    } else {
                        s->OpenCursor(tr);
                        for (int k = 0; k < r.rows && s->Fetch(); ++k) {
                        }
                        s->CloseCursor();
                    }
                }
            } catch (const std::exception& e) {
                erro = QString::fromLocal8Bit(e.what()).simplified().left(300);
            }
            if (!doModulo)
                continue;
            const auto depois = banco_.TableReadCounts();
            auto [it, novo] = m.porTexto.try_emplace(r.sql);
            if (novo) {
                m.ordem.push_back(r.sql);
                it->second.plano = Plano(r.sql);
            }
            Leitura& l = it->second;
            ++l.vezes;
            if (!erro.isEmpty() && l.erro.isEmpty())
                l.erro = erro;
            for (const auto& [relacao, contagem] : depois) {
                const QString tabela = relacoes_.value(relacao);
                if (tabela.startsWith("RDB$") || tabela.startsWith("MON$") || tabela.startsWith("SEC$"))
                    continue;
                const auto a = antes.find(relacao);
                const qint64 lidos = contagem.sequential + contagem.indexed -
                                     (a == antes.end() ? 0 : a->second.sequential + a->second.indexed);
                if (lidos > 0)
                    l.maximo[tabela] = std::max(l.maximo[tabela], lidos);
            }
        }
        for (auto& [chave, tr] : transacoes_)
            if (tr->InTransaction())
                tr->Commit();
        return m;
    }

    QString TabelaDoIndice(const QString& indice) const { return indices_.value(indice); }
    // The rows of a table, counted once.
    qint64 Linhas(const QString& tabela)
    {
        if (auto it = linhas_.find(tabela); it != linhas_.end())
            return it->second;
        qint64 n = 0;
        try {
            db::Transaction tr(&banco_);
            db::Query q(&banco_, &tr);
            q.SetSQLText("select count(*) from \"" + QString(tabela).replace('"', "\"\"") + "\"");
            q.Open();
            n = q.Fields(0).AsLargeInt();
            q.Close();
            tr.Commit();
        } catch (const std::exception&) {
        }
        return linhas_[tabela] = n;
    }

private:
    // The replay's transaction of the recorded one. A transaction object made where an ended one lived (on the
    // stack) with other parameters is another transaction: ended and made again.
    db::Transaction& Transacao(const db::LoggedRun& r)
    {
        std::unique_ptr<db::Transaction>& t = transacoes_[r.transaction];
        if (t && t->Params != r.transactionParams) {
            if (t->InTransaction())
                t->Commit();
            t.reset();
        }
        if (!t) {
            t = std::make_unique<db::Transaction>(&banco_);
            t->Params = r.transactionParams;
        }
        return *t;
    }
    db::fb::Statement* Sentenca(const db::LoggedRun& r, db::Transaction& tr)
    {
        auto i = sentencas_.find(r.sql);
        if (i != sentencas_.end())
            return i->second.get();
        auto s = std::make_unique<db::fb::Statement>(banco_);
        try {
            s->Prepare(tr, r.sql, false);
        } catch (const std::exception&) {
            s.reset();
        }
        return (sentencas_[r.sql] = std::move(s)).get();
    }
    QString Plano(const QString& sql)
    {
        auto i = sentencas_.find(sql);
        if (i == sentencas_.end() || !i->second)
            return {};
        try {
            return i->second->Plan(true);
        } catch (const std::exception&) {
            return {};
        }
    }

    db::Database banco_;
    QMap<int, QString> relacoes_;
    QMap<QString, QString> indices_;
    std::map<QString, qint64> linhas_;
    std::map<const db::Transaction*, std::unique_ptr<db::Transaction>> transacoes_;
    std::map<QString, std::unique_ptr<db::fb::Statement>> sentencas_;
};

// ---------------------------------------------------------------- the verdict

// What a statement read whole of a large table: the table and how.
struct Leitor {
    QString tabela, como;
};

std::vector<Leitor> LeiturasInteiras(Medidor& m, const Leitura& l)
{
    std::vector<Leitor> r;
    for (const auto& [tabela, n] : l.maximo)
        if (n > kLimite)
            r.push_back({tabela, QString("reads %1 records of %2").arg(n).arg(tabela)});
    static const QRegularExpression natural(R"re(Table "([^"]+)"(?: as "[^"]+")? Full Scan)re");
    static const QRegularExpression indice(R"re(Index "([^"]+)" Full Scan)re");
    const QStringList linhas = l.plano.split('\n');
    // a scan under a FIRST stops at the rows it hands back: its reads say what it read
    const auto primeiros = [&linhas](int i) {
        const auto recuo = [](const QString& l) { return int(l.indexOf(QRegularExpression("\\S"))); };
        int nivel = recuo(linhas[i]);
        for (int j = i - 1; j >= 0; --j) {
            if (recuo(linhas[j]) >= nivel)
                continue;
            nivel = recuo(linhas[j]);
            if (linhas[j].contains("Select Expression"))
                return false;
            if (linhas[j].contains("First N Records"))
                return true;
        }
        return false;
    };
    // the engine's own tables are not the company's registers
    const auto daEmpresa = [](const QString& t) { return !t.startsWith("RDB$") && !t.startsWith("MON$") && !t.startsWith("SEC$"); };
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas[i];
        if (const auto t = natural.match(linha); t.hasMatch()) {
            if (daEmpresa(t.captured(1)) && m.Linhas(t.captured(1)) > kLimite && !primeiros(i))
                r.push_back({t.captured(1), "reads " + t.captured(1) + " in table order"});
        } else if (const auto x = indice.match(linha); x.hasMatch()) {
            const QString tabela = m.TabelaDoIndice(x.captured(1));
            if (daEmpresa(tabela) && m.Linhas(tabela) > kLimite && !primeiros(i))
                r.push_back({tabela, "walks the whole index " + x.captured(1) + " of " + tabela});
        }
    }
    return r;
}

// The whole reads a statement's window requires: its step, its text and the table it reads whole, with why.
struct Permitida {
    const char* etapa;   // a pattern of the step's name
    const char* texto;   // a pattern of the statement
    const char* tabela;  // the table read whole ("" any)
    const char* motivo;
};
const Permitida kPermitidas[] = {
    {"", R"(^\s*select count\(\*\)( as Tot)?\s+from (augc0301|acec1101|acrc5001|acpc6001|avec8501|acem1401)\s*$)", "",
     "the window's status bar shows the number of rows of its register (\"Total de Registros\")"},
    {"", R"(where\s+1\s*=\s*0\s*$)", "",
     "the dataset opened empty for its fields (\"where 1 = 0\"): the engine reads no row of it"},
    {"^janela .* pesquisa$", "", "",
     "the window searched as it opens, nothing typed: its search lists (or sums) every row its empty filters let "
     "through"},
    {"", R"((?s)^(?!.*starting with).*upper\(Cli\.NOME COLLATE PT_PT\) like)", "",
     "the titles of a customer's name \"Contendo\" (the window's default) or \"Terminando com\": a match inside the "
     "name, which no index serves, reads every customer the titles name"},
    {"", R"(from augc0301 Cli where upper\(\(nome\s+COLLATE PT_PT\)\s+COLLATE PT_PT\)\s+Containing)", "AUGC0301",
     "the customer search \"Contendo\" (its default): a match inside the name, which no index serves, reads every "
     "customer"},
    {"", R"(^select Cli\.BAIRRO, Cli\.CEP, Cli\.CGC_CNPJ, Cli\.CIDADE)", "AUGC0301",
     "the customer consultation list (quClienteConsulta, every customer of the branch by name), read whole by the "
     "windows' customer lookup lists, which list every row of their source"},
};

struct Veredito {
    QStringList cobertas, permitidas, falhas, erros;
    int comandos = 0, textos = 0;
};

QString Curto(const QString& sql, int n = 220) { return QString(sql).simplified().left(n); }

void Julga(Medidor& m, const Etapa& e, const Medidas& medidas, Veredito& v)
{
    v.cobertas << QString("== %1: %2 statements, %3 texts%4")
                      .arg(e.nome)
                      .arg(std::accumulate(medidas.porTexto.begin(), medidas.porTexto.end(), 0,
                                           [](int s, const auto& p) { return s + p.second.vezes; }))
                      .arg(medidas.ordem.size())
                      .arg(e.falha.isEmpty() ? QString() : " (the step: " + e.falha + ")");
    for (const QString& sql : medidas.ordem) {
        const Leitura& l = medidas.porTexto.at(sql);
        v.comandos += l.vezes;
        ++v.textos;
        QStringList lidas;
        for (const auto& [tabela, n] : l.maximo)
            lidas << QString("%1 %2").arg(tabela).arg(n);
        v.cobertas << QString("  %1x [%2] %3").arg(l.vezes).arg(lidas.join(", ")).arg(Curto(sql));
        if (qEnvironmentVariableIsSet("PLANOS_TUDO"))
            v.cobertas << "      " + QString(l.plano).replace('\n', "\n      ");
        if (!l.erro.isEmpty())
            v.erros << e.nome + ": " + Curto(sql, 120) + " -- " + l.erro;
        for (const Leitor& inteira : LeiturasInteiras(m, l)) {
            const Permitida* p = nullptr;
            for (const Permitida& k : kPermitidas)
                if (QRegularExpression(k.etapa).match(e.nome).hasMatch() &&
                    QRegularExpression(k.texto, QRegularExpression::CaseInsensitiveOption).match(sql).hasMatch() &&
                    (!*k.tabela || inteira.tabela == k.tabela))
                    p = &k;
            const QString linha = e.nome + ": " + inteira.como + " -- " + Curto(sql, p ? 300 : 3000);
            if (p)
                v.permitidas << linha + "\n      allowed: " + p->motivo;
            else
                v.falhas << linha + "\n      plan: " + QString(l.plano).simplified().left(600);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir pasta;
    const QString modelo = Modelo();

    // the road, each case on a copy of its own
    Estrada(modelo);

    // the windows, the searches and the saves, one after the other on one session
    const QString vivo = pasta.filePath("dia.fdb");
    if (!test::CopiaBanco(modelo, vivo))
        qFatal("no copy of the company");
    ++grupoAtual;
    const int grupoJanelas = grupoAtual;
    {
        ui::UnattendedInteraction desassistida;
        ui::SetInteraction(&desassistida);
        db::SetStatementLog(&registro);
        std::unique_ptr<TdmGlobal> dm;
        Registra("sessao aberta", [&] { dm = SessaoBench(pasta.path(), vivo, false); });
        bDesligarMensagens = false;
        // a window that opens a dialog of its own gets it closed
        QTimer vigia;
        vigia.setInterval(50);
        QObject::connect(&vigia, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
            // a print previewed: its viewer closed as a clerk who only looks closes it
            for (QWidget* t : QApplication::topLevelWidgets()) {
                if (!t->isVisible())
                    continue;
                if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(t))
                    v->bbSair->click();
                else if (auto* f = dynamic_cast<TfmVisualizadorRelatorioFR*>(t))
                    f->bbSair->click();
            }
        });
        vigia.start();
        Janelas();
        Pesquisas(*dm);
        Gravacoes(*dm);
        vigia.stop();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != fmPrincipal && w->isVisible())
                ui::Guard([w] { w->close(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete fmPrincipal;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dm.reset();
        db::SetStatementLog(nullptr);
        ui::SetInteraction(nullptr);
    }

    // every step replayed on a copy of the company as its group found it, and judged
    Veredito v;
    std::unique_ptr<Medidor> medidor;
    int grupoDoMedidor = -1;
    const QString copia = pasta.filePath("replay.fdb");
    for (const Etapa& e : etapas) {
        if (e.grupo != grupoDoMedidor) {
            medidor.reset();
            test::FechaConexoes();
            QFile::remove(copia);
            if (!test::CopiaBanco(modelo, copia))
                qFatal("no copy of the company to replay on");
            medidor = std::make_unique<Medidor>(copia);
            grupoDoMedidor = e.grupo;
        }
        Julga(*medidor, e, medidor->Reproduz(e.inicio, e.fim), v);
    }
    medidor.reset();
    (void)grupoJanelas;

    std::printf("statements covered, by step (each text once: its runs, the most records it read of each table):\n");
    for (const QString& l : v.cobertas)
        std::printf("%s\n", qPrintable(l));
    if (!v.erros.isEmpty()) {
        std::printf("\nstatements the replay could not run (their plans are judged, their reads are not known):\n");
        for (const QString& l : v.erros)
            std::printf("  %s\n", qPrintable(l));
    }
    std::printf("\nwhole reads allowed, each with its reason (%lld):\n", qlonglong(v.permitidas.size()));
    for (const QString& l : v.permitidas)
        std::printf("  %s\n", qPrintable(l));
    std::printf("\nstatements that fail (%lld):\n", qlonglong(v.falhas.size()));
    for (const QString& l : v.falhas)
        std::printf("  %s\n", qPrintable(l));
    int etapasComFalha = 0;
    for (const Etapa& e : etapas)
        etapasComFalha += !e.falha.isEmpty();
    std::printf("\n%d steps (%d of them raised), %d statements of %d texts planned on %d rows a register\n",
                int(etapas.size()), etapasComFalha, v.comandos, v.textos, kLinhas);
    const QString resumo = QString("planos %1 of %2 texts failing (aim 0), %3 whole reads allowed")
                               .arg(v.falhas.size())
                               .arg(v.textos)
                               .arg(v.permitidas.size());
    std::printf("aim %s: %s\n", v.falhas.isEmpty() && v.textos > 0 ? "met" : "MISSED", qPrintable(resumo));
    std::fflush(stdout);
    return v.falhas.isEmpty() && v.textos > 0 ? 0 : 1;
}
