// The maintenance window's bulk corrections: documents recomputed from their items, sales orders renumbered
// with every column that names them, missing exit dates filled and one numeric column brought to two
// decimals. Typed names reach a statement only after the system tables confirmed them; values are bound.
#include "principal/uBancoDados.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/db.h"
#include "platform/ui/Busy.h"
#include "schema/upgrade/Tamanhos.h"
#include "prompts/uAutorizacao.h"
#include "ui_uBancoDados.h"
#include <QScopeGuard>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <cmath>
#include <exception>
#include <memory>

namespace {

std::unique_ptr<db::Query> ConsultaCorrecao(const QString& sql, db::Transaction* t = nullptr)
{
    auto q = std::make_unique<db::Query>(&dmGlobal->Database1, t ? t : &dmGlobal->IBTransaction1, "quCorrecao");
    q->SetSQLText(sql);
    return q;
}

bool ColunaExiste(const QString& tabela, const QString& coluna)
{
    auto q = ConsultaCorrecao("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :T and RDB$FIELD_NAME = :C");
    q->ParamByName("T").SetAsString(tabela);
    q->ParamByName("C").SetAsString(coluna);
    q->Open();
    const bool existe = q->Fields(0).AsInteger() > 0;
    q->Close();
    return existe;
}

// A column of an order number to follow: table, column and the extra condition of its rows.
struct ColunaPedido {
    QString tabela, coluna, condicao;
};

// Every column that names a sales order, from the one list the widening also reads (the deleted-orders bin keeps
// the numbers of orders that are gone and is left out).
QList<ColunaPedido> ColunasPedido()
{
    QList<ColunaPedido> lista;
    QSet<QString> vistas;
    for (const schema::CampoTamanho& c : schema::CamposNumeroPedido()) {
        const QString tabela = QString::fromLatin1(c.tabela), coluna = QString::fromLatin1(c.campo);
        if (tabela == "AVEC85LX" || vistas.contains(tabela + "." + coluna) || !ColunaExiste(tabela, coluna))
            continue;
        vistas.insert(tabela + "." + coluna);
        lista.append({tabela, coluna, {}});
    }
    if (ColunaExiste("AUGC70OB", "OBCODIGO"))
        lista.append({"AUGC70OB", "OBCODIGO", " and OBID = 'V'"});
    return lista;
}

// The rows that name an order that no longer exists, per column ("TABELA.COLUNA: 00002, 00004"): the renumbering
// leaves them as they are, and the user is told, since a new number can be the one they name.
QStringList RegistrosSemPedido(const QList<ColunaPedido>& colunas)
{
    QStringList linhas;
    for (const ColunaPedido& c : colunas) {
        if (c.tabela == "AVEC8501" && c.coluna == "NUMERO_PEDIDO")
            continue;
        auto q = ConsultaCorrecao(QString("select distinct x.%2 from %1 x where x.%2 is not null and trim(x.%2) <> ''%3"
                                          " and not exists (select 1 from AVEC8501 p where p.NUMERO_PEDIDO = x.%2)"
                                          " order by 1")
                                      .arg(c.tabela, c.coluna, c.condicao));
        q->Open();
        QStringList numeros;
        for (; !q->Eof(); q->Next())
            numeros << q->Fields(0).AsString().trimmed();
        q->Close();
        if (!numeros.isEmpty())
            linhas << c.tabela + "." + c.coluna + ": " + numeros.join(", ");
    }
    return linhas;
}

// The module's progress window over a correction, modal while it runs and hidden whatever happens. Each
// correction commits one row (document, order, value) at a time, so its stop ends the run before the next
// one and keeps those done: running the correction again finishes it.
struct ProgressoCorrecao {
    ui::ProgressWindow& p = ui::progress();
    ~ProgressoCorrecao() { p.Finish(); }
    bool Passo(const QString& texto = {})
    {
        p.Step(texto);
        return p.AbortRequested();
    }
};

QString AvisoInterrompido(int feitos, int total)
{
    return QStringLiteral("Correção interrompida pelo usuário: ") + QString::number(feitos) + " de " +
           QString::number(total) + QStringLiteral(" registros corrigidos.\rExecute-a novamente para concluir.");
}

} // namespace

double TfmBancoDados::AcertaValor(double valor, bool cortar)
{
    if (cortar)
        return Corta2Casas(valor);
    // the cent, half away from zero, on the decimal value: 1.005 held as 1.00499... still counts as a tie
    const double centavos = std::round(valor * 100.0 * 1e6) / 1e6;
    return std::round(centavos) / 100.0;
}

void TfmBancoDados::BitBtn1Click()
{
    TraceScope t("[TfmBancoDados.BitBtn1Click]");
    if (!Seleciona1Texto(QStringLiteral("Revisão de Cálculo de Impostos e Totais"), "Informe a Filial", sAuxiliarGeral))
        return;
    ui::BusyCursor ampulheta;
    auto docs = std::make_unique<db::Query>(dmGlobal->quLacoAux.GetDatabase(), dmGlobal->quLacoAux.GetTransaction(),
                                            "quRevisao");
    docs->SetSQLText(" Select * from acem1401  Where local_doc = :FILIAL");
    docs->ParamByName("FILIAL").SetAsString(sAuxiliarGeral);
    TdmFiscal& f = *dmFiscal();
    // the document rules stay out of the run and come back whatever happens
    const auto eventos = std::make_tuple(f.quMov.BeforePost, f.quMov.AfterPost, f.quMovItem.BeforePost,
                                         f.quMovItem.AfterPost);
    f.quMov.BeforePost = f.quMov.AfterPost = f.quMovItem.BeforePost = f.quMovItem.AfterPost = nullptr;
    const auto religa = qScopeGuard([&] {
        std::tie(f.quMov.BeforePost, f.quMov.AfterPost, f.quMovItem.BeforePost, f.quMovItem.AfterPost) = eventos;
    });
    int total = 0, revisados = 0;
    bool interrompida = false;
    ProgressoCorrecao progresso;
    try {
        docs->Open();
        docs->FetchAll();
        total = docs->RecordCount();
        progresso.p.Start(total, QStringLiteral("Revisão de Cálculo de Impostos e Totais"));
        for (docs->First(); !docs->Eof(); docs->Next()) {
            const QString documento = docs->FieldByName("DOCUMENTO").AsString(),
                          serie = docs->FieldByName("SERIE_DOC").AsString(),
                          cliente = docs->FieldByName("COD_CLI").AsString(),
                          operacao = docs->FieldByName("OPERACAO_DOC").AsString(),
                          filial = docs->FieldByName("LOCAL_DOC").AsString();
            try {
                f.CarregarDocumento(documento, cliente, serie, operacao, filial);
                f.quMov.Edit();
                f.SomaMovItem(documento, serie, cliente, operacao, filial, true);
                dmGlobal->SalvarAlteracoes(f.quMov);
            } catch (const std::exception& e) {
                // one document's failure does not stop the revision
                if (f.quMov.Active())
                    f.quMov.Cancel();
                TratarExcecaoBanco("TfmBancoDados.BitBtn1Click", e, "Documento: " + documento);
            }
            f.quMov.Close();
            ++revisados;
            if (progresso.Passo("Revisando documento " + documento + " (" + QString::number(revisados) + " de " +
                                QString::number(total) + ")")) {
                interrompida = revisados < total;
                break;
            }
        }
        docs->Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmBancoDados.BitBtn1Click", e);
    }
    if (interrompida) {
        MostraAviso(AvisoInterrompido(revisados, total));
        return;
    }
    MostraAviso(QStringLiteral("Documentos Revisados: ") + QString::number(total));
}

void TfmBancoDados::bbRefazerNumeracaoPVClick()
{
    TraceScope t("[TfmBancoDados.bbRefazerNumeracaoPVClick]");
    if (MostraPergunta(QStringLiteral("Tem certeza de que deseja refazer a numeração de todos pedidos?"),
                       {"Sim", QStringLiteral("Não")}) != "Sim")
        return;
    // other formats can give a new number that another order still has
    if (dmGlobal->ParamEmpresa("PVNUMERO") != "P") {
        MostraAviso(QStringLiteral("A renumeração dos pedidos só é permitida com o formato padrão de 5 dígitos do "
                                   "número do pedido."));
        return;
    }
    ui::BusyCursor ampulheta;
    ProgressoCorrecao progresso;
    const QList<ColunaPedido> colunas = ColunasPedido();
    const QStringList semPedido = RegistrosSemPedido(colunas);
    if (!semPedido.isEmpty())
        t("Mantidos (números sem pedido): " + semPedido.join("; "));
    progresso.p.Start(dmGlobal->ContadorDados("numero_pedido", "avec8501", {}), "Aguarde...");
    QStringList antigos;
    {
        auto q = ConsultaCorrecao("Select numero_pedido from avec8501 Order by numero_pedido ", &dmGlobal->TransSel);
        q->Open();
        for (; !q->Eof(); q->Next())
            antigos << q->Fields(0).AsString();
        q->Close();
    }
    dmGlobal->ConfirmaRetendo();
    int n = 1;
    for (const QString& antigo : antigos) {
        const QString novo = QString("%1").arg(n, 5, 10, QChar('0'));
        if (novo != antigo) {
            // the order and everything naming it move together, or not at all
            try {
                dmGlobal->UmaUnidade("SP_RENUMERA_PEDIDO", [&] {
                    for (const ColunaPedido& c : colunas) {
                        auto u = ConsultaCorrecao(QString("update %1 set %2 = :NOVO where %2 = :ANTIGO%3")
                                                      .arg(c.tabela, c.coluna, c.condicao));
                        u->ParamByName("NOVO").SetAsString(novo);
                        u->ParamByName("ANTIGO").SetAsString(antigo);
                        u->ExecSQL();
                    }
                });
            } catch (const std::exception& e) {
                TratarExcecaoBanco("TfmBancoDados.bbRefazerNumeracaoPVClick", e, "Pedido: " + antigo);
                MostraAviso("Pedido " + antigo + ": " + TraduzirExcecao(e));
                return;
            }
        }
        ++n;
        // each order moved whole in its own unit: the orders before the stop have their new numbers, the rest
        // keep theirs, and no number is taken twice
        if (progresso.Passo("Aguarde. Atualizando " + QString::number(n) + QStringLiteral("º Pedido... ")) &&
            n <= antigos.size()) {
            MostraAviso(AvisoInterrompido(n - 1, int(antigos.size())));
            return;
        }
    }
    // each row of an existing order took its order's new number; a row of a deleted order was left as it was
    if (!semPedido.isEmpty())
        MostraAviso(QStringLiteral("Registros que citam pedidos inexistentes foram mantidos com o número antigo:\n") +
                    semPedido.join("\n"));
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
}

void TfmBancoDados::btDataSaidaClick()
{
    TraceScope t("[TfmBancoDados.btDataSaidaClick]");
    db::Query& mov = dmFiscal()->quMov;
    db::Field* saida = nullptr;
    const auto antes = mov.BeforePost, depois = mov.AfterPost;
    std::function<void(db::Field&, const QString&)> validacao;
    const auto religa = qScopeGuard([&] {
        mov.BeforePost = antes;
        mov.AfterPost = depois;
        if (saida)
            saida->OnSetText = validacao;
    });
    ProgressoCorrecao progresso;
    mov.Close();
    TdmGlobal::LimpaFiltro(mov);
    TdmGlobal::AlocaFiltro("(Mov.DATA_SAIDA is null or substring(Mov.DATA_SAIDA from 1 for 1) = ' ')", mov);
    mov.Open();
    mov.FetchAll();
    mov.BeforePost = mov.AfterPost = nullptr;
    saida = &mov.FieldByName("DATA_SAIDA");
    validacao = saida->OnSetText;
    saida->OnSetText = nullptr;
    const int total = mov.RecordCount();
    progresso.p.Start(total, "Aguarde");
    int n = 0;
    bool interrompida = false;
    for (mov.First(); !mov.Eof(); mov.Next()) {
        ++n;
        try {
            mov.Edit();
            saida->SetText(mov.FieldByName("DATA").Text());
            mov.Post();
        } catch (const std::exception& e) {
            mov.Cancel();
            TratarExcecaoBanco("TfmBancoDados.btDataSaidaClick", e);
        }
        if (progresso.Passo("Atualizando..." + QString::number(n) + " de " + QString::number(total)) && n < total) {
            interrompida = true;
            break;
        }
    }
    // the dates filled before a stop are kept
    dmGlobal->IBTransaction1.CommitRetaining();
    mov.Close();
    MostraAviso(interrompida ? AvisoInterrompido(n, total) : "OK! Registros lidos: " + QString::number(n));
}

void TfmBancoDados::bbAcertaValorQQClick()
{
    TraceScope t("[TfmBancoDados.bbAcertaValorQQClick]");
    const QString tipo = MostraPergunta("Que tipo de acerto deseja efetuar?", {"Arredondar", "Cortar", "Cancelar"});
    if (tipo != "Arredondar" && tipo != "Cortar")
        return;
    QString tabela, campo;
    if (!Seleciona1Texto("Tabela", "Informe o nome da tabela:", tabela) ||
        !Seleciona1Texto("Campo", "Informe o Campo da tabela:", campo))
        return;
    tabela = tabela.trimmed().toUpper();
    campo = campo.trimmed().toUpper();
    // only a numeric column of a user table reaches the statements
    auto existe = ConsultaCorrecao("select count(*) from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME ="
                           " rf.RDB$FIELD_SOURCE join RDB$RELATIONS r on r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME"
                           " where rf.RDB$RELATION_NAME = :T and rf.RDB$FIELD_NAME = :C"
                           " and coalesce(r.RDB$SYSTEM_FLAG, 0) = 0 and f.RDB$FIELD_TYPE in (7, 8, 10, 16, 27)");
    existe->ParamByName("T").SetAsString(tabela);
    existe->ParamByName("C").SetAsString(campo);
    existe->Open();
    const bool valido = existe->Fields(0).AsInteger() > 0;
    existe->Close();
    if (!valido) {
        MostraAviso(QStringLiteral("Tabela ou campo numérico não encontrado: ") + tabela + "." + campo);
        return;
    }
    ui::BusyCursor ampulheta;
    ProgressoCorrecao progresso;
    const QString t_ = "\"" + tabela + "\"", c_ = "\"" + campo + "\"";
    auto valores = ConsultaCorrecao(QString("select distinct %1 from %2 where %1 is not null").arg(c_, t_), &dmGlobal->TransSel);
    valores->Open();
    QList<double> lista;
    for (; !valores->Eof(); valores->Next())
        lista << valores->Fields(0).AsFloat();
    valores->Close();
    progresso.p.Start(int(lista.size()), "Aguarde...");
    // rows of one value all take the same new value: one statement per value
    auto grava = ConsultaCorrecao(QString("update %1 set %2 = :NOVO where %2 = :ANTIGO").arg(t_, c_));
    int n = 0;
    for (double v : lista) {
        const double novo = AcertaValor(v, tipo == "Cortar");
        ++n;
        if (novo != v) {
            try {
                grava->ParamByName("NOVO").SetAsFloat(novo);
                grava->ParamByName("ANTIGO").SetAsFloat(v);
                grava->ExecSQL();
                dmGlobal->IBTransaction1.CommitRetaining();
            } catch (const std::exception& e) {
                dmGlobal->IBTransaction1.RollbackRetaining();
                TratarExcecaoBanco("TfmBancoDados.bbAcertaValorQQClick", e);
            }
        }
        if (progresso.Passo("Aguarde. Atualizando " + QString::number(n) + QStringLiteral("º registros... ")) &&
            n < lista.size()) {
            MostraAviso(AvisoInterrompido(n, int(lista.size())));
            return;
        }
    }
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
}
