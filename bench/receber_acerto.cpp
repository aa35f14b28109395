// The settlement's merge of 1,000 selected titles of one customer, each with one cash forecast and one exit
// document, into one new title (ReuneContasReceber: the titles read, deleted with their forecasts, the exit
// documents marked, the forecasts summed, the new title, its note and forecast, the audit row, one unit), against
// the statements it ran replayed bare in the same process (each prepared once, bound, executed or read for as
// many rows, the transaction ends as recorded). One merge per repetition (a merge takes seconds, and each one
// leaves the tables a little slower for the next, however its versions are collected). Prints the ratio; aim: within 1.5x.
#include "ApoioBench.h"
#include "Reproducao.h"
#include "finance/dmFinanceiro.h"
#include "platform/ui/ScriptedInteraction.h"
#include "treasury/uReceberAcerto.h"
#include <QDate>

namespace {

constexpr int kTitulos = 1000;
std::unique_ptr<TdmGlobal> dm;
std::unique_ptr<ui::ScriptedInteraction> tela;
std::vector<TituloAcerto> chaves;

// One statement run as written (the blocks' variables are no parameters), committed.
void Imediato(db::Database& banco, const QString& sql)
{
    db::Transaction tr(&banco);
    tr.StartTransaction();
    banco.ExecuteImmediate(sql, &tr);
    tr.Commit();
}

// The customer's titles, forecasts and exit documents as they were before a merge.
void Restaura()
{
    dm->ConfirmaRetendo();
    for (const QString& sql : {
             QString("delete from ACRC5001 where CODIGO_CLIENTE = '00001'"),
             QString("delete from ACXC94XP where XPEMITENTE = '00001'"),
             QString("delete from AUGC70OB where OBID = 'R'"),
             QString("update ACEM1401 set ORDEM_COMPRA = null, OPERACAOP = null"),
             QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                     "insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, CODIGO_FILIAL, "
                     "SITUACAO_DOCUMENTO, TIPO_DOCUMENTO, VALOR_DOCUMENTO, VALOR_PAGO, DATA_EMISSAO, DATA_VENCIMENTO, "
                     "CRSERIE, OFCODIGO) values (lpad(:i, 6, '0'), '00001', 1, '01', ' ', '2', 10, 1, '2025-01-05', "
                     "'2025-01-10', '1', '5102'); "
                     "insert into ACXC94XP (XPID, XPCODIGO, XPLOCAL, XPDOCUMENTO, XPEMITENTE, CRSEQUENCIA, XCCODIGO, "
                     "XPVALOR) values ('R', gen_id(GEN_XPCODIGO, 1), '01', lpad(:i, 6, '0'), '00001', 1, '1.01', 5); "
                     "i = i + 1; end end")
                 .arg(kTitulos)})
        Imediato(dm->Database1, sql);
    // the deleted titles must not pile up behind the session's retained transaction: each merge meets the same tables
    RecolheVersoes(*dm, {"ACRC5001", "ACXC94XP", "AUGC70OB", "ACEM1401"});
}

bool Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        for (const QString& sql :
             {QString("update EA set AV_BANDEIRA = 'N', UGESPECIFICOEMPRESA = 0 where CODIGO = '01'"),
              QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Comercial Norte Ltda')"),
              QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                      "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC) values "
                      "(:i, '1', '00001', 5102, '01'); i = i + 1; end end")
                  .arg(kTitulos)})
            Imediato(banco, sql);
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    if (!dm || !dmFinanceiro())
        return false;
    for (int i = 1; i <= kTitulos; ++i)
        chaves.push_back({QString("%1").arg(i, 6, 10, QChar('0')), "00001", "01", 1});
    // the totals the window's panel holds for this selection
    rValTotSel = 10.0 * kTitulos;
    rValPagSel = 1.0 * kTitulos;
    rValDesSel = rValDevSel = rValJurSel = 0;
    Restaura();
    return true;
}

void Reune()
{
    tela->AnswerDate({2025, 4, 10}).AnswerDate({2025, 4, 1}).AnswerText("009999");
    const QString criado = ReuneContasReceber(chaves, kTitulos, OpcoesReuniao{});
    if (criado != "009999/1")
        throw std::runtime_error("the merge did not create its title");
}

void Reunir(benchmark::State& state)
{
    for (auto _ : state) {
        Reune();
        state.PauseTiming();
        Restaura();
        state.ResumeTiming();
    }
}

std::unique_ptr<Reproducao> motor;

void Motor(benchmark::State& state)
{
    for (auto _ : state) {
        motor->Executa();
        state.PauseTiming();
        motor->Encerra();
        Restaura();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv,
        [](const QString& pasta) {
            tela = std::make_unique<ui::ScriptedInteraction>();
            if (!Prepara(pasta))
                qFatal("base de teste indisponivel");
            motor = std::make_unique<Reproducao>(dm->Database1, Reproducao::Grava(Reune));
            Restaura();
        },
        {{"Reune/1000_titulos", Reunir, 1}, {"MotorReune/1000_titulos", Motor, 1}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            motor->Imprime("reuniao");
            metas.Razao("reuniao/motor", relatorio.Razao("Reune/", "MotorReune/"), 1.5);
        },
        [] {
            motor.reset();
            dm.reset();
            tela.reset();
        });
}
